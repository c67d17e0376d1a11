#pragma once
#include <QWidget>

#include "core/prime/Version.h"

class AppContext;
class MButton;
class MCheckBox;
class QLabel;

namespace update_checker_impl {

class UpdateCheckerImpl;

// Shows the running and the available version and offers the download page or skipping that
// version. Opened without a version it asks the checker at once and shows the progress.
class UpdateDialog : public QWidget {
  Q_OBJECT

 public:
  UpdateDialog(UpdateCheckerImpl* checker, AppContext* ctx, QWidget* parent);
  UpdateDialog(UpdateCheckerImpl* checker, AppContext* ctx, const Version& version, QWidget* parent);
  ~UpdateDialog() override;

  // In a tool widget over the context's main window; it deletes itself when closed.
  static void popup(UpdateDialog* dialog, AppContext* ctx);

  // From the moment a dialog builds its content until it is destroyed: keeps a second one away.
  static inline bool isNowDisplaying = false;

  QLabel* currentVersionLabel() const { return m_currentVersionLabel; }
  QLabel* statusLabel() const { return m_statusLabel; }
  MCheckBox* autoCheckBox() const { return m_autoCheckBox; }
  MButton* updateButton() const { return m_updateButton; }
  MButton* skipButton() const { return m_skipButton; }
  const Version& offeredVersion() const { return m_version; }

 private:
  void initializeWidget();
  void onLatestAppVersionReceived(const Version& version);
  void onLatestAppVersionCheckingError();
  void onUpdateAppBtnClicked();
  void onSkipBtnClicked();
  void onAutoCheckToggled(bool isChecked);
  void setButtonsVisible(bool visible);
  void showOfferedVersion();

  UpdateCheckerImpl* m_checker;
  AppContext* m_ctx;
  QLabel* m_currentVersionLabel = nullptr;
  QLabel* m_statusLabel = nullptr;
  MCheckBox* m_autoCheckBox = nullptr;
  MButton* m_updateButton = nullptr;
  MButton* m_skipButton = nullptr;
  Version m_version;
};

}  // namespace update_checker_impl
