/*
 * Looks up what is recorded about an attachment, and carries out the click that opens or downloads
 * it. Each question is put to the engine anew by attachment id, so no answer is kept here that
 * could go stale. The media type is judged by the file name alone, the movie plan by what the
 * picture's reader reports before a frame is decoded. In the download helper, run() decides
 * between opening and downloading. restartAttachmentDownload() clears the old task first, then
 * chooses a path and creates the new one.
 */
#include "views/attachment_widget/impl/utils/Utils.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLayout>
#include <QMimeDatabase>
#include <QMovie>
#include <QWidget>

#include "core/safe_picture/SafePicture.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "look/DpiInfo.h"
#include "look/ImageUtil.h"
#include "model/AttachmentDownloader.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/DownloadPathGuard.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "view_util/ViewContext.h"
#include "views/attachment_thumbnail_cache/AttachmentDownloadLocator.h"
#include "views/media_player/MediaPlayer.h"

namespace attachment_widget_impl {

namespace {

// An unknown id is logged and comes back as a null attachment, so callers have to test isNull()
// before they use it.
Attachment findAttachmentOrLog(qint64 attachmentId, ViewContext* ctx) {
  const Attachment attachment = ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (attachment.isNull())
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
  return attachment;
}

AttachmentDownloadTaskEngine* downloadTaskEngineOf(ViewContext* ctx) {
  return ctx->model()->engine()->attachmentDownloadTaskEngine();
}

}  // namespace

AttachmentMediaType Utils::mediaType(qint64 attachmentId, ViewContext* ctx) {
  const Attachment attachment = findAttachmentOrLog(attachmentId, ctx);
  if (attachment.isNull())
    return AttachmentMediaType::Other;
  // Takes the text after the last dot: "a.b.MP3" gives "MP3", which matches "mp3" as case is
  // ignored. A name without a dot comes back whole.
  const QString suffix = attachment.fileName().section(QLatin1Char('.'), -1, -1);
  if (MediaPlayer::supportAudioContainers().contains(suffix, Qt::CaseInsensitive))
    return AttachmentMediaType::Audio;
  if (MediaPlayer::supportVideoContainers().contains(suffix, Qt::CaseInsensitive))
    return AttachmentMediaType::Video;
  // MatchExtension looks at the name only, so this works before the file has been downloaded.
  const QString mimeName = QMimeDatabase().mimeTypeForFile(attachment.fileName(), QMimeDatabase::MatchExtension).name();
  if (!mimeName.startsWith(QLatin1String("image/")))
    return AttachmentMediaType::Other;
  // "image/" is 6 characters long, so "image/gif" leaves "gif" to compare with QMovie's formats.
  // The content is not looked at: a GIF with a single frame is a Movie too.
  const QString subtype = mimeName.mid(6);
  for (const QByteArray& format : QMovie::supportedFormats()) {
    if (QString::fromLatin1(format).toLower() == subtype)
      return AttachmentMediaType::Movie;
  }
  return AttachmentMediaType::Image;
}

MoviePlan Utils::moviePlan(const SafePicture& picture) {
  if (picture.isNull() || picture.isSvg())
    return MoviePlan::Still;
  QImageReader reader;
  picture.setUpReader(&reader);
  const QSize canvas = ImageUtil::declaredCanvasSize(&reader);
  if (!canvas.isValid())
    return MoviePlan::Still;
  // The cast comes before the multiplication to keep the product out of int. A canvas of 2048 ×
  // 2048 gives 16,777,216 bytes, exactly the frame budget, and may still play; 2049 × 2048 is over
  // it.
  const qint64 frameBytes = qint64(canvas.width()) * canvas.height() * 4;
  if (frameBytes > MaxMovieFrameBytes)
    return MoviePlan::Still;
  const int frames = reader.imageCount();
  // The frame check above also keeps this product well inside qint64. At 640 × 480 a frame takes
  // 1,228,800 bytes, so 54 frames are cached and 55 are not.
  if (frames <= 0 || frameBytes * frames > MaxCachedMovieBytes)
    return MoviePlan::PlayUncached;
  return MoviePlan::PlayCached;
}

bool Utils::isUploadedToServer(qint64 attachmentId, ViewContext* ctx) {
  const Attachment attachment = findAttachmentOrLog(attachmentId, ctx);
  return !attachment.isNull() && attachment.attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient;
}

bool Utils::isDownloadedAndExists(qint64 attachmentId, ViewContext* ctx) {
  const AttachmentDownloadTask task = downloadTaskEngineOf(ctx)->findAttachmentDownloadTaskByAttachmentId(attachmentId);
  // The record alone is not enough, as the file may have been deleted or moved since the download
  // completed.
  return !task.isNull() && task.state() == AttachmentDownloadTaskState::Completed &&
         QFileInfo(task.filePathName()).isFile();
}

QMargins Utils::textMessageBubbleMargins(QWidget* widget) {
  // The walk starts at widget itself, so a bubble passed in gives its own margins. The nearest
  // bubble ends the search even when it has no layout.
  for (QWidget* current = widget; current; current = current->parentWidget()) {
    if (current->objectName() == QLatin1String("text_message_widget_impl::TextMessageBubble")) {
      if (current->layout())
        return current->layout()->contentsMargins();
      break;
    }
  }
  return DpiInfo(widget).dipToLogicalMargins(2, 0, 2, 0);
}

void AttachmentDownloadHelper::run() {
  AttachmentDownloadTaskEngine* tasks = downloadTaskEngineOf(m_ctx);
  // Must come before the lookup: a task dropped here is then not found, and the click starts a
  // download instead of opening the dropped task.
  tasks->deleteDanglingAttachmentDownloadTasks();
  const AttachmentDownloadTask task = tasks->findAttachmentDownloadTaskByAttachmentId(m_attachmentId);
  if (task.isNull())
    restartAttachmentDownload();
  else
    m_ctx->openAttachmentFile(task);
}

void AttachmentDownloadHelper::restartAttachmentDownload() {
  AttachmentDownloadTaskEngine* tasks = downloadTaskEngineOf(m_ctx);
  // Read before the record is deleted, because its path is still needed to remove the file.
  const AttachmentDownloadTask oldTask = tasks->findAttachmentDownloadTaskByAttachmentId(m_attachmentId);
  if (!oldTask.isNull()) {
    tasks->deleteAttachmentDownloadTaskByAttachmentId(m_attachmentId);
    // The stored path may be old or tampered with: only a file inside the download folders goes.
    const QStringList allowed = DownloadPathGuard::effectiveDirPaths(m_ctx->model()->modelConfig().downloadDirPaths());
    if (DownloadPathGuard::isAllowedTarget(oldTask.filePathName(), allowed))
      QFile::remove(oldTask.filePathName());
  }
  const QString path = AttachmentDownloadLocator::availableAttachmentFilePathName(m_attachmentId, m_ctx);
  // By now the old task and its file may be gone, so the attachment is left without a task and the
  // next run() tries again.
  if (path.isEmpty())
    return;
  tasks->createAttachmentDownloadTask(
      AttachmentDownloadTask(m_attachmentId, path, AttachmentDownloadTaskState::Active));
  // Audio is downloaded like the rest, but the open flag below is not set for it.
  if (Utils::mediaType(m_attachmentId, m_ctx) == AttachmentMediaType::Audio)
    return;
  if (AttachmentDownloader* downloader =
          m_ctx->model()->attachmentDownloaderPool()->findAttachmentDownloaderByAttachmentId(m_attachmentId))
    downloader->setOpenFileWhenCompleted(true);
}

}  // namespace attachment_widget_impl
