/*
 * Saves an attachment under a chosen name, shows its downloaded file in the folder, and copies its
 * link or image to the clipboard. Saving does not copy an existing file: both ways of choosing a
 * path end in saveInto(), which replaces the attachment's download task with a new one aimed at
 * that path. Showing the folder and copying the image work on the file of a completed download, so
 * they depend on the download task and on the file still being there.
 */
#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeDatabase>
#include <QTimer>

#include "core/safe_picture/SafePicture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/permission_watchers/DownloadAttachmentPermissionWatcher.h"
#include "look/DesktopUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "model/DownloadPathGuard.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "view_util/FileChooser.h"
#include "view_util/FoldersConfig.h"
#include "view_util/SaveFolder.h"
#include "view_util/ViewContext.h"
#include "views/attachment_actions/impl/AttachmentActionClasses.h"
#include "views/attachment_actions/impl/AttachmentActionTexts.h"
#include "views/attachment_actions/impl/AttachmentActionWidgets.h"
#include "views/message_kit/EntityUrl.h"
#include "widgets/event_watchers/MPaletteWatcher.h"

namespace attachment_actions_impl {

namespace {

// The task's state alone is not enough: the user may have moved or deleted the file since the
// download completed, while the task still says Completed.
bool isCompletedDownloadOnDisk(const AttachmentDownloadTask& task) {
  return !task.isNull() && task.state() == AttachmentDownloadTaskState::Completed &&
         QFileInfo::exists(task.filePathName());
}

}  // namespace

SaveAttachmentFileAsAction::SaveAttachmentFileAsAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::saveFile(), texts::saveFileAs() + QStringLiteral("..."), ctx, parent) {
  setPermissionWatcher(new DownloadAttachmentPermissionWatcher(attachmentId, myUserId(), engine(), this));
  // isPermissionGranted() reads both the attachment's state and its download task, so a change in
  // either has to refresh the action.
  refreshOnAttachmentChange();
  refreshOnDownloadTaskChange();
  refresh();
}

// Requires an attachment that is ready on the server, the base class's permission, and no
// unfinished download. With no task or a Completed one the action is available; with an Active one
// it is not, since saveInto() would delete that task in mid-download.
bool SaveAttachmentFileAsAction::isPermissionGranted() const {
  const Attachment attachment = findAttachment();
  if (attachment.isNull() || attachment.attachmentState() != AttachmentState::ReadyForDownloadFromServerToClient ||
      !InteractiveAction::isPermissionGranted())
    return false;
  const AttachmentDownloadTask task = findDownloadTask();
  return task.isNull() || task.state() == AttachmentDownloadTaskState::Completed;
}

void SaveAttachmentFileAsAction::onTriggered() {
  // Where a save chooser is available, it returns the path directly and the QFileDialog below is
  // not created.
  if (FileChooser::hasSaveFileChooser()) {
    const Attachment attachment = findAttachment();
    const QString chosen = FileChooser::getSaveFileName(
        viewContext()->mainWidget(), texts::saveFileAsTitle() + QChar(0x2026),
        QDir(SaveAttachmentFileAsDialog::startFolder(viewContext()))
            .filePath(DownloadPathGuard::safeFileName(attachment.fileName())));
    // An empty path means that nothing was chosen; the folder settings and the existing download
    // task then stay untouched.
    if (!chosen.isEmpty())
      SaveAttachmentFileAsDialog::saveInto(attachmentId(), viewContext(), chosen);
    return;
  }
  auto* dialog = new SaveAttachmentFileAsDialog(attachmentId(), viewContext());
  // exec() runs its own event loop until the dialog closes, so it is started from the main loop
  // after this handler has returned. With the dialog as context object, the call is dropped if the
  // dialog is destroyed first.
  QTimer::singleShot(0, dialog, [dialog] { dialog->exec(); });
}

SaveAttachmentFileAsDialog::SaveAttachmentFileAsDialog(qint64 attachmentId, ViewContext* ctx)
    : QFileDialog(nullptr, Qt::Window), m_attachmentId(attachmentId), m_ctx(ctx) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(texts::saveFileAsTitle() + QChar(0x2026));
  const Attachment attachment =
      ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  // Returning here skips the accepted connection below, so a dialog without an attachment never
  // reaches saveInto().
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
    return;
  }
  setDirectory(QFileInfo(startFolder(ctx)).absoluteFilePath());
  setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile allows a name that does not exist yet, as a save needs.
  setFileMode(QFileDialog::AnyFile);
  // The name the file gets on disk, as a download would give it.
  selectFile(DownloadPathGuard::safeFileName(attachment.fileName()));
  new MPaletteWatcher(MPalette::instance(ctx->mainWidget()), this);
  connect(this, &QDialog::accepted, this, [this] { onAccepted(); });
}

QString SaveAttachmentFileAsDialog::startFolder(ViewContext* ctx) { return SaveFolder::downloadFolder(ctx); }

void SaveAttachmentFileAsDialog::onAccepted() {
  const QStringList files = selectedFiles();
  if (files.isEmpty()) {
    qCritical() << "No files selected.";
    return;
  }
  saveInto(m_attachmentId, m_ctx, files.first());
}

// The order matters: the folder is stored in the profile and allowed in the model before a task
// that writes there is created, and the old task is deleted before the new one takes its place.
// For a chosen "/data/docs/a.pdf" the downloads folder becomes "/data/docs", while the task gets
// the full path.
void SaveAttachmentFileAsDialog::saveInto(qint64 attachmentId, ViewContext* ctx, const QString& chosenFilePathName) {
  FoldersConfig folders = FoldersConfig::getFrom(ctx->profile());
  folders.setDownloadDirPath(QFileInfo(chosenFilePathName).absoluteDir().absolutePath());
  folders.saveTo(ctx->profile());
  SaveFolder::remember(ctx, chosenFilePathName);
  ctx->model()->allowDownloadDirPath(folders.downloadDirPath());
  AttachmentDownloadTaskEngine* tasks = ctx->model()->engine()->attachmentDownloadTaskEngine();
  tasks->deleteAttachmentDownloadTaskByAttachmentId(attachmentId);
  tasks->createAttachmentDownloadTask(
      AttachmentDownloadTask(attachmentId, chosenFilePathName, AttachmentDownloadTaskState::Active));
}

ShowAttachmentInFolderAction::ShowAttachmentInFolderAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::browseFiles(), texts::showInFolder(), ctx, parent) {
  refreshOnDownloadTaskChange();
}

bool ShowAttachmentInFolderAction::isPermissionGranted() const {
  return isCompletedDownloadOnDisk(findDownloadTask());
}

void ShowAttachmentInFolderAction::onTriggered() {
  // Checked again on the click because the action refreshes on task changes, and a file deleted
  // outside the program does not change the task.
  if (isPermissionGranted())
    DesktopUtil::openContainingFolder(findDownloadTask().filePathName());
}

CopyAttachmentLinkAction::CopyAttachmentLinkAction(qint64 attachmentId, ViewContext* ctx, QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::copyHyperlink(), texts::copyLink(), ctx, parent) {}

void CopyAttachmentLinkAction::onTriggered() {
  // The link is built from the attachment id alone, so it needs no download and survives a rename.
  const text_message_view_kit::EntityUrl url(text_message_view_kit::EntityUrl::Attachment, attachmentId());
  QGuiApplication::clipboard()->setText(url.toUrlString());
}

CopyAttachmentImageToClipboardAction::CopyAttachmentImageToClipboardAction(qint64 attachmentId, ViewContext* ctx,
                                                                           QObject* parent)
    : AttachmentAction(attachmentId, Glyphs::copyImage(), texts::copyImage(), ctx, parent) {
  refreshOnDownloadTaskChange();
}

bool CopyAttachmentImageToClipboardAction::isImageFile(const QString& filePathName) {
  // The type comes from Qt's MIME database, which can look at the content as well as the
  // extension. "image/png" passes, "application/pdf" does not.
  return QMimeDatabase().mimeTypeForFile(filePathName).name().startsWith(QLatin1String("image/"), Qt::CaseInsensitive);
}

bool CopyAttachmentImageToClipboardAction::isPermissionGranted() const {
  const AttachmentDownloadTask task = findDownloadTask();
  // The disk check comes first, so the type lookup runs only for a file that exists.
  return isCompletedDownloadOnDisk(task) && isImageFile(task.filePathName());
}

void CopyAttachmentImageToClipboardAction::onTriggered() {
  // The file may have vanished since the last refresh; returning here keeps the clipboard's
  // present content.
  if (!isPermissionGranted())
    return;
  QGuiApplication::clipboard()->setImage(SafePicture::fromFile(findDownloadTask().filePathName()).read(),
                                        QClipboard::Clipboard);
}

}  // namespace attachment_actions_impl
