#pragma once
// Whether people may register their own accounts, and whether their e-mail address is confirmed
// first: the administrator's action, the window and its form with a link to the SMTP settings.
#include "model_types/UserSelfRegistrationOptions.h"
#include "view_util/InteractiveAction.h"

#include <QWidget>

class MCheckBox;
class NetworkMessage;
class QLabel;
class Response;
class ViewContext;

namespace admin_actions_impl {

class OptionsButtonBar;

class UserSelfRegistrationOptionsAction : public InteractiveAction {
 public:
  UserSelfRegistrationOptionsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class UserSelfRegistrationOptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit UserSelfRegistrationOptionsForm(QWidget* parent);

  void loadFrom(const UserSelfRegistrationOptions& options);
  UserSelfRegistrationOptions toUserSelfRegistrationOptions() const;

  MCheckBox* enabledCheckBox() const { return m_enabledCheckBox; }
  MCheckBox* emailCheckBox() const { return m_emailCheckBox; }
  QLabel* smtpHint() const { return m_smtpHint; }

 signals:
  void changed();
  void showServerSmtpOptions();

 public slots:
  void onChanged();
  void adjustControls();
  void openServerSmtpOptionsForm(const QString& link);

 private:
  MCheckBox* m_enabledCheckBox;
  MCheckBox* m_emailCheckBox;
  QLabel* m_smtpHint;
};

class UserSelfRegistrationOptionsWidget : public QWidget {
 public:
  UserSelfRegistrationOptionsWidget(ViewContext* viewContext, QWidget* parent);

  // The title is the window's caption.
  static void popup(const QString& title, ViewContext* viewContext);

  const UserSelfRegistrationOptions& currentOptions() const { return m_currentOptions; }
  UserSelfRegistrationOptionsForm* form() const { return m_form; }
  OptionsButtonBar* buttonBar() const { return m_buttonBar; }

 private:
  void loadFromServer();
  void saveOnServer();
  void onNetworkMessage(const NetworkMessage& message);
  void onUserSelfRegistrationOptionsFormChanged();
  void showServerSmtpOptions();
  void onRequestWatcherResponse(const Response& response);

  ViewContext* m_viewContext;
  UserSelfRegistrationOptions m_currentOptions;
  UserSelfRegistrationOptionsForm* m_form = nullptr;
  OptionsButtonBar* m_buttonBar = nullptr;
};

}  // namespace admin_actions_impl
