/*
 * Drives one file's upload by events: engine updates, server answers and the watchdog call in, and
 * the attachment's stored checksum and state decide the next step. A start either asks the server
 * how much it holds or first leads through the SHA-1 calculation. Both paths end in the pass that
 * fills the queue's window with chunks, and an answered chunk frees a place and starts the next
 * pass. The reader's position, the queue and the two request maps must stay in step, so a chunk is
 * entered in both the queue and its map when it is sent.
 */
#include "controller/impl/AttachmentUploader.h"

#include <QDebug>

#include <cmath>

#include "controller/impl/AttachmentUploadFileReader.h"
#include "core/file_hash_calculator/FileHashCalculator.h"
#include "core/time/GreenTimer.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentUploadTask.h"
#include "network/AntiCongestionQueue.h"
#include "network/Network.h"
#include "network/RequestInfo.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AppendAttachmentChunkResponse.h"
#include "protocol/AttachmentChecksumCalculationProgressBroadcast.h"
#include "protocol/AttachmentFileInfoRequest.h"
#include "protocol/AttachmentFileInfoResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"
#include "protocol/SetAttachmentFileChecksumRequest.h"
#include "protocol/UpdateAttachmentStateRequest.h"

namespace controller_impl {

AttachmentUploader::AttachmentUploader(const AttachmentUploadTask& task, Engine* engine, Network* network,
                                       QObject* parent)
    : QObject(parent),
      m_attachmentId(task.attachmentId()),
      m_engine(engine),
      m_network(network),
      m_reader(new AttachmentUploadFileReader(task.filePathName(), this)),
      m_watchdog(new GreenTimer(this)),
      m_queue(new AntiCongestionQueue(this)) {
  m_watchdog->setInterval(WatchdogIntervalMillis);
  connect(m_engine, &Engine::engineEvent, this, &AttachmentUploader::onEngineEvent);
  connect(m_network, &Network::networkMessage, this, &AttachmentUploader::onNetworkMessage);
  connect(m_watchdog, &GreenTimer::timeout, this, &AttachmentUploader::onTimeout);
  // Comes last: the start may send a request or a state change whose answer arrives through the
  // connections above.
  startAttachmentUpload();
}

AttachmentUploader::~AttachmentUploader() = default;

qint64 AttachmentUploader::readPosition() const { return m_reader->position(); }

bool AttachmentUploader::isWatchdogActive() const { return m_watchdog->isActive(); }

// With a factor of 1.5, 1024 becomes 1536; with 0.5 it would be 512 and is raised to 1024.
qint64 AttachmentUploader::adaptedChunkLength(qint64 chunkLength, double correctionFactor) {
  const double scaled = std::round(double(chunkLength) * correctionFactor);
  // Written as a negated comparison so that a factor that is not a number ends here too, instead
  // of reaching the cast to an integer below.
  if (!(scaled > double(MinDataChunkLength)))
    return MinDataChunkLength;
  // Checked before the cast, so even an infinite value is cut to the maximum.
  if (scaled > double(MaxDataChunkLength))
    return MaxDataChunkLength;
  return qint64(scaled);
}

void AttachmentUploader::onTimeout() { startAttachmentUpload(); }

void AttachmentUploader::startAttachmentUpload() {
  const Attachment attachment = m_engine->attachmentEngine()->findAttachmentByAttachmentId(m_attachmentId);
  if (attachment.isNull()) {
    qCritical() << "Attachment not found by attachmentId=" << m_attachmentId;
    return;
  }
  // The checksum is tested before the state, so an upload that already has one stored resumes
  // without reading the whole file for a new hash.
  if (!attachment.fileChecksum().isEmpty()) {
    // The server's answer says how much of the file it holds.
    sendAttachmentFileInfoRequest();
  } else if (attachment.attachmentState() == AttachmentState::ChecksumCalculationOnClientSideInProgress) {
    // The state is already the one to ask for. Asking again would bring no change of state, and
    // the event handler ignores updates without one, so the calculation starts here.
    restartFileHashCalculator();
  } else {
    // The calculation starts when the server's change comes back as an engine event.
    m_network->sendToServer(UpdateAttachmentStateRequest(Request::nextRequestId(), m_attachmentId,
                                                         AttachmentState::ChecksumCalculationOnClientSideInProgress));
  }
}

void AttachmentUploader::restartFileHashCalculator() {
  // Ends a calculation still under way, so that two never report for the same attachment. The
  // guarded pointer is null once its calculator has been deleted, and deleting null does nothing.
  delete m_fileHashCalculator.data();
  m_fileHashCalculator = new FileHashCalculator(QCryptographicHash::Sha1, m_reader->filePath(), 0, -1, this);
  connect(m_fileHashCalculator, &FileHashCalculator::progress, this,
          &AttachmentUploader::onFileHashCalculatorProgress);
  connect(m_fileHashCalculator, &FileHashCalculator::finished, this,
          &AttachmentUploader::onFileHashCalculatorFinished);
  connect(m_fileHashCalculator, &FileHashCalculator::finished, m_fileHashCalculator, &QObject::deleteLater,
          Qt::QueuedConnection);
  m_fileHashCalculator->start();
}

void AttachmentUploader::onFileHashCalculatorProgress(qint64 bytesDone, qint64) {
  // Drops a signal that does not come from the current calculator.
  if (sender() != m_fileHashCalculator.data())
    return;
  m_network->sendToServer(AttachmentChecksumCalculationProgressBroadcast(m_attachmentId, bytesDone));
}

void AttachmentUploader::onFileHashCalculatorFinished() {
  FileHashCalculator* calculator = m_fileHashCalculator.data();
  // The null test is needed beside the comparison: in a direct call sender() is null as well, and
  // two nulls would compare equal.
  if (!calculator || sender() != calculator)
    return;
  if (calculator->error() != FileHashCalculatorError::NoError) {
    qWarning() << "Checksum calculation failed; attachmentId=" << m_attachmentId << calculator->error().toString();
    // The failure is recorded as a state on the server; when it comes back as an engine event, the
    // watchdog is stopped. No checksum is sent in this case.
    m_network->sendToServer(UpdateAttachmentStateRequest(Request::nextRequestId(), m_attachmentId,
                                                         AttachmentState::ChecksumCalculationOnClientSideFailed));
    return;
  }
  // The server answers by setting the attachment to the upload state, whose event starts the chunks.
  m_network->sendToServer(
      SetAttachmentFileChecksumRequest(Request::nextRequestId(), m_attachmentId, calculator->result()));
}

void AttachmentUploader::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::AttachmentUpdated)
    handle(static_cast<const AttachmentUpdatedEngineEvent&>(event));
}

void AttachmentUploader::handle(const AttachmentUpdatedEngineEvent& event) {
  const Attachment& attachment = event.attachment();
  // Only a change of state counts. Without the second test, an update of some other field during
  // the upload would put the chunk length back to its minimum and start an extra pass.
  if (attachment.attachmentId() != m_attachmentId ||
      attachment.attachmentState() == event.oldAttachment().attachmentState())
    return;
  switch (attachment.attachmentState().value()) {
    case AttachmentState::ChecksumCalculationOnClientSideInProgress:
      restartFileHashCalculator();
      break;
    case AttachmentState::UploadFromClientToServerInProgress:
      // The pass below scales this value before it reads, so with a queue factor of 2 the first
      // chunk asks for 2048 bytes, not 1024.
      m_chunkLength = MinDataChunkLength;
      sendAppendAttachmentChunkRequestsToServer();
      break;
    case AttachmentState::ReadyForDownloadFromServerToClient:
      m_watchdog->stop();
      // Once the task is gone the pool retires this uploader, possibly while this handler is still
      // running, which is why the pool defers the deletion.
      m_engine->attachmentUploadTaskEngine()->deleteAttachmentUploadTaskByAttachmentId(m_attachmentId);
      break;
    // In these states there is no chunk to send. With the watchdog stopped, no timeout starts
    // another attempt.
    case AttachmentState::Initial:
    case AttachmentState::ChecksumCalculationOnClientSideFailed:
    case AttachmentState::UploadFromClientToServerFailed:
    case AttachmentState::ChecksumVerificationOnServerSideInProgress:
    case AttachmentState::ChecksumVerificationOnServerSideMismatch:
    case AttachmentState::ChecksumVerificationOnServerSideFailed:
      m_watchdog->stop();
      break;
  }
}

void AttachmentUploader::onNetworkMessage(const NetworkMessage& message) {
  // Every uploader listens to the same network object, so answers meant for others arrive here
  // too; the handlers sort them out by attachment id.
  switch (message.type().value()) {
    case NetworkMessageType::AttachmentFileInfoResponse:
      handle(static_cast<const AttachmentFileInfoResponse&>(message));
      break;
    case NetworkMessageType::AppendAttachmentChunkResponse:
      handle(static_cast<const AppendAttachmentChunkResponse&>(message));
      break;
    default:
      break;
  }
}

void AttachmentUploader::sendAttachmentFileInfoRequest() {
  const int requestId = Request::nextRequestId();
  // Stored before the request leaves. The counter is raised first, so the numbers begin at 1 and 0
  // never stands for a real request.
  m_fileInfoRequests.insert(requestId, FileInfoRequestInfo{++m_sendSequence, m_reader->position()});
  m_network->sendToServer(AttachmentFileInfoRequest(requestId, m_attachmentId));
}

bool AttachmentUploader::hasChunksInFlightSentAfter(int fileInfoRequestId) {
  const auto request = m_fileInfoRequests.constFind(fileInfoRequestId);
  // A question already settled, or one that another part of the client asked, has no entry and
  // says nothing about the order.
  if (request == m_fileInfoRequests.constEnd())
    return false;
  bool found = false;
  // Runs to the end even after a match, because the walk also clears out the entries that the
  // queue no longer holds.
  for (auto it = m_chunksInFlight.begin(); it != m_chunksInFlight.end();) {
    // An entry the queue dropped stands for a chunk whose answer was lost.
    if (!m_queue->containsByRequestId(it.key())) {
      it = m_chunksInFlight.erase(it);
      continue;
    }
    // If the question was number 5, a chunk numbered 6 still in flight counts and one numbered 4
    // does not.
    found = found || it.value() > request->sendSequence;
    ++it;
  }
  return found;
}

void AttachmentUploader::handle(const AttachmentFileInfoResponse& response) {
  if (response.attachmentId() != m_attachmentId)
    return;
  const qint64 serverSize = response.isFileExistOnServer() ? response.uploadedPartSize() : 0;
  // The server wrote its answer before the chunks we sent after asking had reached it. Going back
  // to its size would send their bytes once more at offsets the server has passed by then, so the
  // position stays after them as long as the server's copy reaches where they began.
  const bool isLate = hasChunksInFlightSentAfter(response.requestId()) &&
                      serverSize >= m_fileInfoRequests.value(response.requestId()).readPosition &&
                      serverSize < m_reader->position();
  // This answer and every older question are settled.
  const qint64 answeredSequence = m_fileInfoRequests.value(response.requestId()).sendSequence;
  // For an unknown request id the looked-up number is 0, so nothing is removed.
  m_fileInfoRequests.removeIf([answeredSequence](QHash<int, FileInfoRequestInfo>::iterator it) {
    return it.value().sendSequence <= answeredSequence;
  });
  // Say the question left at position 4096 and chunks up to 8192 followed, one still unanswered. A
  // reported size of 5120 leaves the position at 8192; a size of 2048 moves it back, since the
  // bytes from there on are missing.
  if (!isLate)
    m_reader->setPosition(serverSize);
  m_chunkLength = MinDataChunkLength;
  sendAppendAttachmentChunkRequestsToServer();
}

void AttachmentUploader::handle(const AppendAttachmentChunkResponse& response) {
  if (response.attachmentId() != m_attachmentId)
    return;
  // Removed before the queue is asked, so the entry goes even when the queue has already dropped
  // the request.
  m_chunksInFlight.remove(response.requestId());
  if (m_queue->takeByRequestId(response.requestId()).isNull()) {
    qCritical() << "Failed";
    return;
  }
  sendAppendAttachmentChunkRequestsToServer();
}

void AttachmentUploader::sendAppendAttachmentChunkRequestsToServer() {
  // Started ahead of the checks, so it also runs after a pass that sends nothing, for example with
  // the whole file read. If the server then stays silent, the timeout asks for its size again.
  m_watchdog->start();
  // Scaled once per pass, outside the loop. Inside it, a factor of 2 would make the fourth chunk
  // of one pass 16 times the starting length.
  m_chunkLength = adaptedChunkLength(m_chunkLength, m_queue->dataChunkLengthCorrectionFactor());
  while (!m_queue->isFull()) {
    // Looked up again for each chunk, so a state that changes during the pass stops it before the
    // next chunk.
    const Attachment attachment = m_engine->attachmentEngine()->findAttachmentByAttachmentId(m_attachmentId);
    if (attachment.isNull()) {
      qCritical() << "Attachment not found by attachmentId=" << m_attachmentId;
      return;
    }
    if (attachment.fileChecksum().isEmpty()) {
      qCritical() << "attachment.fileChecksum().isEmpty()";
      return;
    }
    if (attachment.attachmentState() != AttachmentState::UploadFromClientToServerInProgress ||
        !m_reader->hasMoreChunks())
      return;
    // Taken before the read, which moves the position on; afterwards it would name the chunk's
    // end.
    const qint64 offset = m_reader->position();
    const QByteArray chunk = m_reader->readNextChunk(m_chunkLength);
    // Leaving here keeps the loop from spinning on a file that yields no data; the watchdog,
    // already started, tries again later.
    if (chunk.isEmpty()) {
      qCritical() << "m_chunker.readNextChunk() failed.";
      return;
    }
    const int requestId = Request::nextRequestId();
    m_network->sendToServer(AppendAttachmentChunkRequest(requestId, m_attachmentId, offset, chunk));
    m_queue->append(RequestInfo(requestId));
    // The queue limits how many chunks are out; this map adds their sending order, which the queue
    // entry is not given.
    m_chunksInFlight.insert(requestId, ++m_sendSequence);
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentUploader.cpp"
