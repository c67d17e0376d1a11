/*
 * Looks for one thumbnail in nearer places before it asks the server, as a chain of states. A step
 * either queues the next state through requestStateTransition or starts asynchronous work whose
 * handler queues it, so steps never nest. The picture found waits in m_resultImage until the
 * Succeeded state hands it out together with the key. Entering Succeeded or Failed emits the
 * signal and schedules deletion, so the object must live on the heap in a thread with an event
 * loop.
 */
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailFetcher.h"

#include <QDebug>
#include <QFileInfo>
#include <QThreadPool>

#include "controller/MediaFileMetadataParser.h"
#include "core/time/GreenTimer.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "look/ThumbnailMaker.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/AttachmentThumbnailRequest.h"
#include "protocol/AttachmentThumbnailResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"
#include "view_util/ViewContext.h"
#include "views/attachment_thumbnail_cache/AttachmentDownloadLocator.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailTasks.h"

namespace attachment_thumbnail_cache_impl {

namespace {

// Registers the key under its fully qualified name, the spelling that the signals use, while
// statics are initialised and so before a fetcher can emit one.
const int kFetcherMetaTypesId = [] {
  qRegisterMetaType<AttachmentThumbnailCacheItemKey>("attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey");
  return 0;
}();

}  // namespace

AttachmentThumbnailFetcher::AttachmentThumbnailFetcher(const AttachmentThumbnailCacheItemKey& key, ViewContext* ctx)
    : m_key(key), m_ctx(ctx) {
  Q_UNUSED(kFetcherMetaTypesId);
}

void AttachmentThumbnailFetcher::startAndDeleteLater() {
  // On the thread's coarse schedule, whose clock tests can move.
  GreenTimer::singleShot(FetcherTimeoutMillis, this, &AttachmentThumbnailFetcher::onFetcherTimeout);
  // The time limit set above covers the whole chain, not one step: no transition starts it again.
  requestStateTransition(FetchingFromDownloadedAttachmentFile);
}

// Id 300 is 0x12c, so its low byte 2c gives thumbnails/2c/300.png; id 5 goes to
// thumbnails/05/5.png. The files thus spread over at most 256 folders.
QString AttachmentThumbnailFetcher::thumbnailFilePathName(const QString& databaseFilePathName, qint64 attachmentId) {
  // In one pass: the folder's path is the system's and the user's, and may hold "%1" or the like.
  const QString lowByte = QStringLiteral("%1").arg(uint(quint64(attachmentId) & 0xff), 2, 16, QLatin1Char('0'));
  return QStringLiteral("%1/thumbnails/%2/%3.png")
      .arg(QFileInfo(databaseFilePathName).absolutePath(), lowByte, QString::number(attachmentId));
}

QString AttachmentThumbnailFetcher::thumbnailFilePathName() const {
  return thumbnailFilePathName(m_ctx->model()->engine()->databaseFilePathName(), m_key.attachmentId());
}

void AttachmentThumbnailFetcher::requestStateTransition(FetcherState state) {
  // This object is the context of the call, so Qt drops a queued step if the fetcher is destroyed
  // first.
  QMetaObject::invokeMethod(this, [this, state] { transitionToState(state); }, Qt::QueuedConnection);
}

void AttachmentThumbnailFetcher::transitionToState(FetcherState state) {
  // m_ctx turns null by itself when the view context goes. The test stands before the switch
  // because the steps below use the context without checking it.
  if (!m_ctx) {
    deleteLater();
    return;
  }
  // Kept for onThumbnailCreatorWorkFinished, which picks its fallback by the state that started
  // the task.
  m_state = state;
  switch (state) {
    case Initial: break;
    case FetchingFromDownloadedAttachmentFile: fetchFromDownloadedAttachmentFile(); break;
    case CreatingAttachmentDownloadTask:
      // An early return in this helper gives up only the download, not the fetch: the next state
      // is queued whatever it decided, and nothing here waits for the file to arrive.
      createAttachmentDownloadTaskIfSensible();
      requestStateTransition(FetchingFromLocalThumbnailFile);
      break;
    case FetchingFromLocalThumbnailFile: fetchFromLocalThumbnailFile(); break;
    case DownloadingThumbnailFromServer: downloadThumbnailFromServer(); break;
    case Succeeded:
      emit succeeded(m_key, m_resultImage);
      deleteLater();
      break;
    case Failed:
      emit failed(m_key);
      deleteLater();
      break;
  }
}

void AttachmentThumbnailFetcher::fetchFromDownloadedAttachmentFile() {
  AttachmentDownloadTaskEngine* tasks = m_ctx->model()->engine()->attachmentDownloadTaskEngine();
  const AttachmentDownloadTask task = tasks->findAttachmentDownloadTaskByAttachmentId(m_key.attachmentId());
  if (task.isNull() || task.state() != AttachmentDownloadTaskState::Completed) {
    requestStateTransition(CreatingAttachmentDownloadTask);
    return;
  }
  if (!QFileInfo::exists(task.filePathName())) {
    // The task says completed but its file has gone. Its record must go too, since
    // createAttachmentDownloadTaskIfSensible creates nothing while a task for this attachment
    // exists.
    tasks->deleteAttachmentDownloadTaskByAttachmentId(m_key.attachmentId());
    requestStateTransition(CreatingAttachmentDownloadTask);
    return;
  }
  // The callback takes dpiInfo by value and not this, because it runs away from the GUI thread.
  // The parser is a child of the fetcher and so does not outlive it.
  auto* parser = new MediaFileMetadataParser(
      task.filePathName(),
      [dpiInfo = m_key.dpiInfo()](const QImage& picture) { return ThumbnailMaker::fromImage(picture, dpiInfo); }, this);
  connect(parser, &MediaFileMetadataParser::finished, this, &AttachmentThumbnailFetcher::onMetadataParsed);
  parser->start();
}

void AttachmentThumbnailFetcher::createAttachmentDownloadTaskIfSensible() {
  if (!m_ctx->network()->isLoggedIn())
    return;
  Engine* engine = m_ctx->model()->engine();
  const Attachment attachment = engine->attachmentEngine()->findAttachmentByAttachmentId(m_key.attachmentId());
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(m_key.attachmentId());
    return;
  }
  AttachmentDownloadTaskEngine* tasks = engine->attachmentDownloadTaskEngine();
  // The size limit is inclusive: a file of 8388608 bytes is still downloaded, one of 8388609 is
  // not. An existing task in whatever state also stops this, so repeated fetches do not pile up
  // downloads.
  if (attachment.attachmentState() != AttachmentState::ReadyForDownloadFromServerToClient ||
      attachment.fileSize() > MaxAutoDownloadFileSize || !AttachmentDownloadLocator::isMediaFileType(attachment) ||
      !tasks->findAttachmentDownloadTaskByAttachmentId(m_key.attachmentId()).isNull())
    return;
  const QString path = AttachmentDownloadLocator::availableAttachmentFilePathName(m_key.attachmentId(), m_ctx);
  if (path.isEmpty())
    return;
  tasks->createAttachmentDownloadTask(
      AttachmentDownloadTask(m_key.attachmentId(), path, AttachmentDownloadTaskState::Active));
}

void AttachmentThumbnailFetcher::fetchFromLocalThumbnailFile() {
  const Attachment attachment =
      m_ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(m_key.attachmentId());
  const QString path = thumbnailFilePathName();
  // A file on disk is not enough: the attachment must also still say that it has a thumbnail, so a
  // leftover file is not shown for one that has none.
  if (attachment.isNull() || !attachment.properties().hasThumbnail() || !QFileInfo(path).isFile()) {
    requestStateTransition(DownloadingThumbnailFromServer);
    return;
  }
  startThumbnailTask(new CreateAttachmentThumbnailTask(path, m_key.dpiInfo()));
}

void AttachmentThumbnailFetcher::downloadThumbnailFromServer() {
  const Attachment attachment =
      m_ctx->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(m_key.attachmentId());
  // The server is the last source, so when it cannot be asked, or has no thumbnail to give, the
  // fetch fails at once instead of running into the time limit.
  if (!m_ctx->network()->isLoggedIn() || attachment.isNull() || !attachment.properties().hasThumbnail()) {
    requestStateTransition(Failed);
    return;
  }
  RequestWatcher* watcher = m_ctx->network()->sendWatchedRequest(
      AttachmentThumbnailRequest(Request::nextRequestId(), m_key.attachmentId()));
  connect(watcher, &RequestWatcher::response, this, &AttachmentThumbnailFetcher::onResponseFromServer);
}

void AttachmentThumbnailFetcher::startThumbnailTask(CreateAttachmentThumbnailTask* task) {
  // Connected before the start, as a pool thread may emit done at once; queued, so that the image
  // arrives on the fetcher's own thread.
  connect(task, &CreateAttachmentThumbnailTask::done, this, &AttachmentThumbnailFetcher::onThumbnailCreatorWorkFinished,
          Qt::QueuedConnection);
  // From here on the pool owns the task and deletes it after run(), which is QRunnable's default,
  // so the pointer must not be used afterwards.
  QThreadPool::globalInstance()->start(task);
}

void AttachmentThumbnailFetcher::onMetadataParsed(const MediaFileMetadata& metadata) {
  if (metadata.m_image.isNull()) {
    // A file without a usable picture only moves the search on. Its completed task normally still
    // exists, so the next state creates no second download and passes straight to the thumbnail
    // file.
    requestStateTransition(CreatingAttachmentDownloadTask);
    return;
  }
  // The parser made the thumbnail on its thread.
  m_resultImage = metadata.m_image;
  requestStateTransition(Succeeded);
}

void AttachmentThumbnailFetcher::onResponseFromServer(const Response& response) {
  // Guards the static_cast below, which checks nothing itself.
  if (response.type() != NetworkMessageType::AttachmentThumbnailResponse) {
    qCritical() << "AttachmentThumbnailResponse expected";
    requestStateTransition(Failed);
    return;
  }
  // The path of the thumbnail file needs the context. No step is queued here; the transition that
  // the time limit brings finds the context gone and deletes the fetcher.
  if (!m_ctx)
    return;
  const QByteArray bytes = static_cast<const AttachmentThumbnailResponse&>(response).thumbnailImageData();
  // Decodes from the bytes in memory, so the result neither waits for the write started next nor
  // depends on its success.
  startThumbnailTask(new CreateAttachmentThumbnailTask(bytes, m_key.dpiInfo()));
  WriteAttachmentThumbnailToFileTask::startWrite(thumbnailFilePathName(), bytes);
}

void AttachmentThumbnailFetcher::onThumbnailCreatorWorkFinished(const QImage& image) {
  if (!image.isNull()) {
    m_resultImage = image;
    requestStateTransition(Succeeded);
    return;
  }
  // A thumbnail file that cannot be decoded leaves the server to try; bytes from the server that
  // cannot be decoded leave nothing, so the fetch fails.
  requestStateTransition(m_state == FetchingFromLocalThumbnailFile ? DownloadingThumbnailFromServer : Failed);
}

void AttachmentThumbnailFetcher::onFetcherTimeout() {
  requestStateTransition(Failed);
}

}  // namespace attachment_thumbnail_cache_impl

#include "views/attachment_thumbnail_cache/impl/moc_AttachmentThumbnailFetcher.cpp"
