/*
 * Lets the user pick two folders of a profile and keeps the choice in that profile's
 * FoldersConfig. A click on a browse button runs showFileDialog() with the matching setter, which
 * puts the chosen path into a read-only line and then calls onOptionChanged(). The lines are the
 * page's only working copy: load() fills them from the profile and save() reads them back. The
 * dialog is run through one replaceable function that all pages of this type share.
 */
#include "views/options_dialog/impl/FoldersOptionsPage.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "view_util/FoldersConfig.h"
#include "views/options_dialog/impl/Msg.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mgroup_box/MGroupBox.h"
#include "widgets/mtext_field/MLineEdit.h"

namespace options_dialog_impl {

namespace {
// exec() blocks in a nested event loop. On cancel the output list is left untouched, so only a
// true result gives it a meaning.
bool runFolderDialogModally(QFileDialog* dialog, QStringList* selectedPaths) {
  if (dialog->exec() != QDialog::Accepted) return false;
  *selectedPaths = dialog->selectedFiles();
  return true;
}

// A static inside the function is built on first use, so a runner can be set before a page exists.
// The returned reference is what setFolderDialogRunner() assigns through.
FoldersOptionsPage::FolderDialogRunner& folderDialogRunner() {
  static FoldersOptionsPage::FolderDialogRunner runner = &runFolderDialogModally;
  return runner;
}
}  // namespace

// The controls must exist before layoutControls() and connectControls(), which use them unchecked.
FoldersOptionsPage::FoldersOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_downloadDirLine(new MLineEdit(this)),
      m_downloadDirButton(new MButton(Glyphs::browseFiles(), this)),
      m_meetingRecordsDirLine(new MLineEdit(this)),
      m_meetingRecordsDirButton(new MButton(Glyphs::browseFiles(), this)) {
  setTitle(Msg::folders());
  setIcon(Glyphs::browseFiles());
  m_downloadDirLine->setReadOnly(true);
  m_meetingRecordsDirLine->setReadOnly(true);
  layoutControls();
  connectControls();
}

FoldersOptionsPage::~FoldersOptionsPage() = default;

void FoldersOptionsPage::setFolderDialogRunner(FolderDialogRunner runner) {
  // An empty std::function throws when called, so passing one restores the modal default instead
  // of being stored.
  folderDialogRunner() = runner ? std::move(runner) : FolderDialogRunner(&runFolderDialogModally);
}

void FoldersOptionsPage::layoutControls() {
  const DpiInfo dpi(this);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(dpi.dipToLogicalMargins(4));
  page->setSpacing(dpi.dipToLogicalY(10));
  const auto addGroup = [&](const QString& title, MLineEdit* line, MButton* button) {
    auto* group = new MGroupBox(title, this);
    auto* row = new QHBoxLayout(group);
    // Adding to the group's layout makes the group the parent of the line and the button. Stretch
    // 1 against 0 gives the line all spare width.
    row->addWidget(line, 1, Qt::AlignVCenter);
    row->addWidget(button, 0, Qt::AlignVCenter);
    page->addWidget(group);
  };
  addGroup(Msg::downloadDirectory(), m_downloadDirLine, m_downloadDirButton);
  addGroup(Msg::meetingRecordsDirectory(), m_meetingRecordsDirLine, m_meetingRecordsDirButton);
  page->addStretch();
}

void FoldersOptionsPage::connectControls() {
  // The folder dialog opens on the next turn, after the click has ended.
  connect(m_downloadDirButton, &MButton::clicked, this, &FoldersOptionsPage::onSelectDownloadDirBtnClicked,
          Qt::QueuedConnection);
  connect(m_meetingRecordsDirButton, &MButton::clicked, this,
          &FoldersOptionsPage::onSelectMeetingRecordsDirBtnClicked, Qt::QueuedConnection);
}

void FoldersOptionsPage::onSelectDownloadDirBtnClicked() {
  showFileDialog(Msg::selectDownloadDirectory(), m_downloadDirLine->text(), &FoldersOptionsPage::setDownloadDir);
}

void FoldersOptionsPage::onSelectMeetingRecordsDirBtnClicked() {
  showFileDialog(Msg::selectMeetingRecordsDirectory(), m_meetingRecordsDirLine->text(),
                 &FoldersOptionsPage::setMeetingRecordsDir);
}

// The setter is passed as a member pointer so that both buttons share one dialog set-up.
void FoldersOptionsPage::showFileDialog(const QString& caption, const QString& startDir,
                                        void (FoldersOptionsPage::*setter)(const QString&)) {
  auto* dialog = new QFileDialog(this, caption, startDir, QString());
  dialog->setOption(QFileDialog::ShowDirsOnly, true);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setViewMode(QFileDialog::Detail);
  QStringList selected;
  // A copy is called, so replacing the shared runner while the dialog is open cannot destroy the
  // function being run.
  const FolderDialogRunner runner = folderDialogRunner();
  // Accepting with no selection stores an empty path, because constFirst() needs a non-empty list.
  // A cancel calls no setter and keeps the old path.
  if (runner(dialog, &selected)) (this->*setter)(selected.isEmpty() ? QString() : selected.constFirst());
  // The page is the dialog's parent, so without this delete each click would leave another dialog
  // alive until the page goes.
  delete dialog;
}

void FoldersOptionsPage::setDownloadDir(const QString& path) {
  // The text is set first because save() reads it from the line.
  m_downloadDirLine->setText(path);
  onOptionChanged();
}

void FoldersOptionsPage::setMeetingRecordsDir(const QString& path) {
  m_meetingRecordsDirLine->setText(path);
  onOptionChanged();
}

// Writes the lines directly instead of through the setters, so that loading does not call
// onOptionChanged().
void FoldersOptionsPage::load() {
  const FoldersConfig& config = FoldersConfig::getFrom(profile());
  m_downloadDirLine->setText(config.downloadDirPath());
  m_meetingRecordsDirLine->setText(config.meetingRecordsDirPath());
}

void FoldersOptionsPage::save() {
  if (!profile()) return;
  // Works on a copy of the stored section, so values this page does not set are carried over.
  FoldersConfig config = FoldersConfig::getFrom(profile());
  config.setDownloadDirPath(m_downloadDirLine->text());
  config.setMeetingRecordsDirPath(m_meetingRecordsDirLine->text());
  config.saveTo(profile());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_FoldersOptionsPage.cpp"
