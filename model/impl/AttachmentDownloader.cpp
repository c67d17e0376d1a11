/*
 * Fetches one attachment in chunks and appends them strictly in order to a file on disk, steered
 * by the attachment's stored download task. updateDownload turns the task's state into a
 * downloader state, and setState does the work that goes with it. While InProgress, an accepted
 * answer is appended and the queue of open requests is filled up again. A lost or refused chunk is
 * not asked for by itself: when nothing has been appended for one timeout, fetching restarts from
 * the size on disk. Completion and deletion of the task end the object through deleteLater.
 */
#include "model/AttachmentDownloader.h"

#include <QDebug>

#include <cmath>

#include "core/misc/DataProcessingSpeedMeter.h"
#include "core/time/GreenTimer.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model/DownloadedFile.h"
#include "model/ModelEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "network/AntiCongestionQueue.h"
#include "network/Network.h"
#include "network/RequestInfo.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "protocol/NetworkMessage.h"
#include "protocol/Request.h"

AttachmentDownloader::AttachmentDownloader(const Attachment& attachment, const QString& filePathName,
                                           const QStringList& downloadDirPaths, Engine* engine, Network* network,
                                           QObject* parent)
    : QObject(parent),
      m_downloadedFile(new DownloadedFile(attachment, filePathName, downloadDirPaths, this)),
      m_engine(engine),
      m_network(network),
      m_speedMeter(new DataProcessingSpeedMeter(this)),
      m_downloadTimer(new GreenTimer(this)),
      m_antiCongestionQueue(new AntiCongestionQueue(this)) {
  // A partial file left by an earlier run is continued at once, not after the first stall.
  m_nextChunkOffset = m_downloadedFile->downloadedSize();
  m_downloadTimer->setInterval(DownloadTimeoutMillis);
  m_downloadTimer->setSingleShot(false);
  connect(m_downloadTimer, &GreenTimer::timeout, this, &AttachmentDownloader::onDownloadTimeout);
  // A resumed download starts with the bytes already on disk.
  reportProgressToSpeedMeter();
  // Both handlers run inside the emit, while the reference still names the concrete event; the
  // static_casts below rely on that.
  connect(m_engine, &Engine::engineEvent, this, &AttachmentDownloader::onEngineEvent, Qt::DirectConnection);
  connect(m_network, &Network::networkMessage, this, &AttachmentDownloader::onIncomingNetworkMessage,
          Qt::DirectConnection);
  // Comes last because an Active task starts sending at once, which needs the offset, timer and
  // connections in place.
  updateDownload();
}

AttachmentDownloader::~AttachmentDownloader() {
  // The child objects still exist here, so a directly connected receiver can call attachmentId().
  emit aboutToBeDestroyed(this);
}

DownloadFailure AttachmentDownloader::failure() const {
  return m_state == AttachmentDownloaderState::Failed ? m_downloadedFile->failure() : DownloadFailure();
}

qint64 AttachmentDownloader::attachmentId() const {
  return m_downloadedFile->attachment().attachmentId();
}

void AttachmentDownloader::reportProgressToSpeedMeter() {
  m_speedMeter->onProgress(m_downloadedFile->downloadedSize(), m_downloadedFile->attachment().fileSize());
}

void AttachmentDownloader::updateDownload() {
  const AttachmentDownloadTask task =
      m_engine->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(attachmentId());
  if (task.isNull()) {
    qCritical() << "AttachmentDownloadTask not bount by attachmentId=" << attachmentId();
    deleteLater();
    return;
  }
  // The guards below matter: setState puts the chunk length back to the minimum even for an
  // unchanged state, so without them a task update would undo the length reached.
  switch (task.state().value()) {
    case AttachmentDownloadTaskState::Paused:
      if (m_state != AttachmentDownloaderState::Paused)
        setState(AttachmentDownloaderState::Paused);
      break;
    case AttachmentDownloadTaskState::Active:
      // A file already at the target path is left alone: the download goes to the partial file
      // and replaces the target only once it is whole and verified.
      if (m_state != AttachmentDownloaderState::InProgress)
        setState(AttachmentDownloaderState::InProgress);
      break;
    case AttachmentDownloadTaskState::Completed:
      break;
  }
}

void AttachmentDownloader::setState(const AttachmentDownloaderState& newState) {
  m_dataChunkLength = MinDataChunkLength;
  if (newState == m_state)
    return;
  m_state = newState;
  // Forgets chunks requested but not written. With 3000 bytes on disk and requests sent up to
  // 8000, the next start asks from 3000 again.
  if (m_state != AttachmentDownloaderState::InProgress)
    m_nextChunkOffset = m_downloadedFile->downloadedSize();
  switch (m_state.value()) {
    case AttachmentDownloaderState::Initial:
      m_speedMeter->reset();
      break;
    case AttachmentDownloaderState::InProgress:
      m_downloadTimer->start();
      sendAttachmentChunkRequestsToServer();
      break;
    case AttachmentDownloaderState::Completed: {
      // Scheduled before the early return, so the object also goes when the task is missing; it
      // stays alive for the calls and events below.
      deleteLater();
      m_speedMeter->suspend();
      const AttachmentDownloadTask task =
          m_engine->attachmentDownloadTaskEngine()->findAttachmentDownloadTaskByAttachmentId(attachmentId());
      if (task.isNull())
        return;
      if (task.state() != AttachmentDownloadTaskState::Completed) {
        const AttachmentDownloadTask completedTask(attachmentId(), m_downloadedFile->targetFilePathName(),
                                                   AttachmentDownloadTaskState::Completed);
        m_engine->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(completedTask);
        if (m_openFileWhenCompleted)
          emit modelEvent(OpenAttachmentFileRequestedModelEvent(completedTask));
      }
      break;
    }
    case AttachmentDownloaderState::Failed:
      // m_state is already Failed, so failure() gives the reason to receivers of the event below.
      // The task's deletion, once announced, makes the handler remove the file and end this
      // object.
      m_engine->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(attachmentId());
      m_speedMeter->suspend();
      break;
    case AttachmentDownloaderState::Paused:
      m_speedMeter->suspend();
      break;
  }
  emit modelEvent(AttachmentDownloaderStateChangedModelEvent(attachmentId()));
}

void AttachmentDownloader::sendAttachmentChunkRequestsToServer() {
  // The corrected length is stored, so corrections build on one another: 1000 with a factor of 1.5
  // gives 1500, then 2250, as far as the bounds allow.
  const double corrected = double(m_dataChunkLength) * m_antiCongestionQueue->dataChunkLengthCorrectionFactor();
  m_dataChunkLength = qBound(MinDataChunkLength, qint64(std::llround(corrected)), MaxDataChunkLength);
  while (!m_antiCongestionQueue->isFull()) {
    const int requestId = Request::nextRequestId();
    const AttachmentChunkRequest request(requestId, attachmentId(), m_nextChunkOffset, int(m_dataChunkLength));
    m_nextChunkOffset += m_dataChunkLength;
    m_antiCongestionQueue->append(RequestInfo(requestId));
    m_network->sendToServer(request);
  }
}

void AttachmentDownloader::onIncomingNetworkMessage(const NetworkMessage& message) {
  if (message.type().value() == NetworkMessageType::AttachmentChunkResponse)
    handle(static_cast<const AttachmentChunkResponse&>(message));
}

void AttachmentDownloader::handle(const AttachmentChunkResponse& response) {
  if (response.attachmentId() != attachmentId())
    return;
  // Taken before the state is looked at, so that an answer arriving while paused still gives up
  // its place in the queue.
  if (m_antiCongestionQueue->takeByRequestId(response.requestId()).isNull()) {
    qCritical() << "Failed";
    return;
  }
  if (m_state != AttachmentDownloaderState::InProgress)
    return;
  if (response.error().hasError()) {
    qCritical() << "Failed";
    return;
  }
  const qint64 downloadedSize = m_downloadedFile->downloadedSize();
  // Only the chunk that continues the file is accepted. With requests at 0, 1000 and 2000 and the
  // answer for 1000 lost, the one for 2000 meets a size of 1000 and is dropped; the timeout then
  // asks from 1000 again.
  if (response.offset() != downloadedSize)
    return;
  // The state is checked again because appendToFile also returns true for the last chunk, after
  // which the state is Completed.
  if (appendToFile(downloadedSize, response.data()) && m_state == AttachmentDownloaderState::InProgress)
    sendAttachmentChunkRequestsToServer();
}

bool AttachmentDownloader::appendToFile(qint64 offset, const QByteArray& data) {
  if (m_state != AttachmentDownloaderState::InProgress)
    return false;
  // Restarted only for a chunk that continues the file, so the timeout counts from the last such
  // chunk, not from the last answer.
  m_downloadTimer->start();
  if (!m_downloadedFile->append(offset, data)) {
    setState(AttachmentDownloaderState::Failed);
    return false;
  }
  reportProgressToSpeedMeter();
  emit modelEvent(AttachmentDownloadProgressModelEvent(attachmentId(), m_downloadedFile->downloadedSize(),
                                                       m_downloadedFile->attachment().fileSize()));
  if (m_downloadedFile->isDownloadCompleted())
    setState(AttachmentDownloaderState::Completed);
  return true;
}

void AttachmentDownloader::onDownloadTimeout() {
  // The timer repeats and is not stopped on a pause, so ticks in other states have to be ignored.
  if (m_state != AttachmentDownloaderState::InProgress)
    return;
  // The detour through Paused is needed: setState returns early for an unchanged state. Paused
  // moves the next offset back to the size on disk; InProgress restarts the timer and sends again.
  setState(AttachmentDownloaderState::Paused);
  setState(AttachmentDownloaderState::InProgress);
}

void AttachmentDownloader::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::AttachmentDownloadTaskUpdated:
      handle(static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event));
      break;
    case EngineEventType::AttachmentDownloadTaskDeleted:
      handle(static_cast<const AttachmentDownloadTaskDeletedEngineEvent&>(event));
      break;
    default:
      break;
  }
}

void AttachmentDownloader::handle(const AttachmentDownloadTaskDeletedEngineEvent& event) {
  if (event.deletedAttachmentDownloadTask().attachmentId() != attachmentId())
    return;
  m_downloadedFile->removeFromDisk();
  deleteLater();
}

void AttachmentDownloader::handle(const AttachmentDownloadTaskUpdatedEngineEvent& event) {
  if (event.attachmentDownloadTask().attachmentId() == attachmentId())
    updateDownload();
}

#include "model/moc_AttachmentDownloader.cpp"
