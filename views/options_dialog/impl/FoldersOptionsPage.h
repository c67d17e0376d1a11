#pragma once
// The "Folders" page: the download folder and the meeting records folder of a profile, chosen with
// a folder dialog (they cannot be typed). Every change is stored at once.
#include <functional>

#include "options_widget/OptionsPage.h"

class MButton;
class MLineEdit;
class QFileDialog;

namespace options_dialog_impl {

class FoldersOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit FoldersOptionsPage(OptionsWidget* optionsWidget);
  ~FoldersOptionsPage() override;

  void load() override;
  void save() override;

  // Runs the prepared folder dialog: true when the user accepted, with the chosen paths. The
  // default runs it modally; tests answer in its place.
  using FolderDialogRunner = std::function<bool(QFileDialog* dialog, QStringList* selectedPaths)>;
  static void setFolderDialogRunner(FolderDialogRunner runner);

  MLineEdit* downloadDirLine() const { return m_downloadDirLine; }
  MButton* downloadDirButton() const { return m_downloadDirButton; }
  MLineEdit* meetingRecordsDirLine() const { return m_meetingRecordsDirLine; }
  MButton* meetingRecordsDirButton() const { return m_meetingRecordsDirButton; }

 private slots:
  void onSelectDownloadDirBtnClicked();
  void onSelectMeetingRecordsDirBtnClicked();
  void setDownloadDir(const QString& path);
  void setMeetingRecordsDir(const QString& path);

 private:
  // Not a slot: moc cannot declare a member-function pointer parameter.
  void showFileDialog(const QString& caption, const QString& startDir,
                      void (FoldersOptionsPage::*setter)(const QString&));
  void layoutControls();
  void connectControls();

  MLineEdit* m_downloadDirLine;
  MButton* m_downloadDirButton;
  MLineEdit* m_meetingRecordsDirLine;
  MButton* m_meetingRecordsDirButton;
};

}  // namespace options_dialog_impl
