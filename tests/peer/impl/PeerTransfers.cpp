/*
 * Plays the server in attachment transfers: it keeps the file bytes, takes uploads in chunks,
 * verifies them and serves downloads. An upload starts with createAttachment, goes on with
 * setFileChecksum and a run of appendChunk calls, and ends in verify, which makes the file ready
 * or reports a mismatch. The record lives in m_store while content, thumbnail and uploader live in
 * m_files under the same id, so the two have to be changed together. Changes to an existing record
 * go through storeAndAnnounce, which stamps, stores and broadcasts it. Tests can also seed files,
 * hold verifications, spoil a chunk or cut a connection in mid-upload.
 */
#include "tests/peer/impl/PeerTransfers.h"

#include <QDebug>

#include <utility>

#include "core/misc/CryptUtil.h"

#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AppendAttachmentChunkResponse.h"
#include "protocol/AttachmentChecksumCalculationProgressBroadcast.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "protocol/AttachmentCreatedEvent.h"
#include "protocol/AttachmentDeletedEvent.h"
#include "protocol/AttachmentFileInfoRequest.h"
#include "protocol/AttachmentFileInfoResponse.h"
#include "protocol/AttachmentThumbnailRequest.h"
#include "protocol/AttachmentThumbnailResponse.h"
#include "protocol/AttachmentUpdatedEvent.h"
#include "protocol/AttachmentUploadProgressEvent.h"
#include "protocol/DeleteAttachmentRequest.h"
#include "protocol/DeleteAttachmentResponse.h"
#include "protocol/MoveAttachmentToAnotherTextMessageRequest.h"
#include "protocol/MoveAttachmentToAnotherTextMessageResponse.h"
#include "protocol/RenameAttachmentRequest.h"
#include "protocol/RenameAttachmentResponse.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateAttachmentResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetAttachmentFileChecksumRequest.h"
#include "protocol/SetAttachmentFileChecksumResponse.h"
#include "protocol/SetAttachmentThumbnailRequest.h"
#include "protocol/SetAttachmentThumbnailResponse.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "protocol/UpdateAttachmentStateResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

constexpr int kSha1Size = 20;
// The client's text message id of an attachment that goes with the message it has just created.
constexpr qint64 kNewestTextMessage = -1;

const QString kNoSuchAttachment = QStringLiteral("No such attachment.");
const QString kNotTheUploader = QStringLiteral("Only the uploader changes this attachment.");
const QString kStateNotAllowed = QStringLiteral("This state is not the client's to set now.");
const QString kWrongChecksum = QStringLiteral("A file checksum is a SHA-1 digest of 20 bytes.");
const QString kNotReady = QStringLiteral("The file is not ready for download.");
const QString kWrongRange = QStringLiteral("Wrong byte range.");
const QString kNoThumbnail = QStringLiteral("The attachment has no thumbnail.");


// The digest the uploading client computes of its file.
QByteArray sha1(const QByteArray& bytes) { return CryptUtil::sha1Hash(bytes); }

// Used in two places: updateState lets a client set only these states, and withState drops the
// checksum on entering one of them. The upload state is not among them, because it is entered only
// through setFileChecksum, which brings the digest with it.
bool isClientState(AttachmentState state) {
  switch (state.value()) {
    case AttachmentState::Initial:
    case AttachmentState::ChecksumCalculationOnClientSideInProgress:
    case AttachmentState::ChecksumCalculationOnClientSideFailed:
      return true;
    default:
      return false;
  }
}

// Once the server verifies or has verified the file, the client's states no longer apply.
bool isSettled(AttachmentState state) {
  return state == AttachmentState::ChecksumVerificationOnServerSideInProgress ||
         state == AttachmentState::ReadyForDownloadFromServerToClient;
}

}  // namespace

PeerTransfers::PeerTransfers(PeerStore* store, PeerReplies* replies, Sender sender)
    : m_store(store), m_replies(replies), m_sender(std::move(sender)) {}

// As with the other handler lists, the entries point back to this object and must not outlive it.
QList<std::pair<short, PeerTransfers::Handler>> PeerTransfers::handlers() {
  using T = NetworkMessageType;
  const auto bind = [this](void (PeerTransfers::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::CreateAttachmentRequest, bind(&PeerTransfers::createAttachment)},
      {T::AttachmentFileInfoRequest, bind(&PeerTransfers::fileInfo)},
      {T::SetAttachmentFileChecksumRequest, bind(&PeerTransfers::setFileChecksum)},
      {T::UpdateAttachmentStateRequest, bind(&PeerTransfers::updateState)},
      {T::AppendAttachmentChunkRequest, bind(&PeerTransfers::appendChunk)},
      {T::AttachmentChunkRequest, bind(&PeerTransfers::chunk)},
      {T::SetAttachmentThumbnailRequest, bind(&PeerTransfers::setThumbnail)},
      {T::AttachmentThumbnailRequest, bind(&PeerTransfers::thumbnailRequest)},
      {T::AttachmentChecksumCalculationProgressBroadcast, bind(&PeerTransfers::checksumProgress)},
      {T::RenameAttachmentRequest, bind(&PeerTransfers::renameAttachment)},
      {T::MoveAttachmentToAnotherTextMessageRequest, bind(&PeerTransfers::moveAttachment)},
      {T::DeleteAttachmentRequest, bind(&PeerTransfers::deleteAttachmentRequest)},
  };
}

// --- Test data ---

Attachment PeerTransfers::seedAttachment(qint64 textMessageId, const QString& fileName, const QByteArray& content,
                                         const QByteArray& thumbnail, qint64 uploaderUserId) {
  // The room is taken from the text message, so the record cannot name a room that differs from
  // its message's. The attachment starts out ready for download, with no upload or verification,
  // and no event is sent to the members.
  const TextMessage textMessage = m_store->textMessage(textMessageId);
  if (textMessage.isNull()) {
    qCWarning(peerLog) << "Peer cannot seed an attachment: no text message" << textMessageId;
    return Attachment();
  }
  const qint64 time = m_store->now();
  const Attachment attachment(m_store->nextId(), textMessageId, textMessage.roomId(),
                              AttachmentState::ReadyForDownloadFromServerToClient, fileName, content.size(),
                              sha1(content), AttachmentProperties(!thumbnail.isEmpty()), time, time);
  m_store->putAttachment(attachment);
  // The stored digest equals the one in the record, the same condition a verified upload ends in.
  m_files.insert(attachment.attachmentId(), File{content, thumbnail, uploaderUserId, sha1(content)});
  return attachment;
}

// Replaces the bytes, size and checksum in one go and sets the state to ready whatever it was
// before, even during an upload. The members are told through the usual update event.
Attachment PeerTransfers::changeContent(qint64 attachmentId, const QByteArray& content) {
  const Attachment old = m_store->attachment(attachmentId);
  // Leaves before m_files is touched, since operator[] would create an entry for an attachment
  // that does not exist.
  if (old.isNull()) {
    return old;
  }
  File& file = m_files[attachmentId];
  file.content = content;
  file.contentChecksum = sha1(content);
  return storeAndAnnounce(Attachment(attachmentId, old.textMessageId(), old.roomId(),
                                     AttachmentState::ReadyForDownloadFromServerToClient, old.fileName(),
                                     content.size(), file.contentChecksum, old.properties(), old.createdUtcMillis(),
                                     old.lastModifiedUtcMillis()));
}

// Also does the work for the client's thumbnail request. The hasThumbnail property follows the
// data, so passing empty data removes the thumbnail, and the other properties are carried over.
Attachment PeerTransfers::changeThumbnail(qint64 attachmentId, const QByteArray& thumbnail) {
  const Attachment old = m_store->attachment(attachmentId);
  if (old.isNull()) {
    return old;
  }
  m_files[attachmentId].thumbnail = thumbnail;
  AttachmentProperties properties = old.properties();
  properties.setHasThumbnail(!thumbnail.isEmpty());
  return storeAndAnnounce(Attachment(attachmentId, old.textMessageId(), old.roomId(), old.attachmentState(),
                                     old.fileName(), old.fileSize(), old.fileChecksum(), properties,
                                     old.createdUtcMillis(), old.lastModifiedUtcMillis()));
}

bool PeerTransfers::deleteAttachment(qint64 attachmentId) {
  // Read before the removal, because the event below needs the room id and the record is gone by
  // then.
  const Attachment old = m_store->attachment(attachmentId);
  // The bytes are removed even if the store has no such record. The result is false in that case
  // and no event goes out.
  m_files.remove(attachmentId);
  if (old.isNull() || !m_store->removeAttachment(attachmentId)) {
    return false;
  }
  sendToMembers(old.roomId(), AttachmentDeletedEvent(attachmentId));
  return true;
}

// Arms a single connection drop and starts the count afresh. A count of zero or less switches it
// off, since appendChunk only counts while the number is positive.
void PeerTransfers::dropConnectionAfterChunks(int count) {
  m_dropAfterChunks = count;
  m_acceptedChunks = 0;
}

// --- Inside ---

qint64 PeerTransfers::newestTextMessageOf(qint64 userId, qint64 roomId) const {
  // The search runs from the end, so it relies on the list being in order from oldest to newest.
  // Zero means that the user has no message in the room.
  const QList<TextMessage> textMessages = m_store->textMessagesOfRoom(roomId);
  for (auto it = textMessages.crbegin(); it != textMessages.crend(); ++it) {
    if (it->userId() == userId) {
      return it->textMessageId();
    }
  }
  return 0;
}

// Any member of the attachment's room may read it. An unknown id and a foreign room both give the
// null record, so callers cannot tell them apart and neither can the client.
Attachment PeerTransfers::readableAttachment(qint64 userId, qint64 attachmentId) const {
  const Attachment attachment = m_store->attachment(attachmentId);
  return !attachment.isNull() && m_store->isMember(userId, attachment.roomId()) ? attachment : Attachment();
}

// Adds to the reading rule that the user must be the uploader. After a null result, some handlers
// ask readableAttachment as well, to choose between "no such attachment" and "only the uploader".
Attachment PeerTransfers::writableAttachment(qint64 userId, qint64 attachmentId) const {
  const Attachment attachment = m_store->attachment(attachmentId);
  // constFind does not add an entry for an unknown id, as operator[] would. The end test below has
  // to come before the iterator is used.
  const auto file = m_files.constFind(attachmentId);
  if (attachment.isNull() || file == m_files.constEnd() || file->uploaderUserId != userId ||
      !m_store->isMember(userId, attachment.roomId())) {
    return Attachment();
  }
  return attachment;
}

Attachment PeerTransfers::storeAndAnnounce(Attachment attachment) {
  // The stored record is read before it is overwritten, because its time sets the lower bound.
  // With 5000 stored, a clock at 5000 gives 5001 and a clock at 7000 gives 7000. Whatever time the
  // caller passed in is replaced.
  const Attachment old = m_store->attachment(attachment.attachmentId());
  // A change must show in the last-modified time, or synchronisation would not see it.
  attachment.setLastModifiedUtcMillis(qMax(m_store->now(), old.lastModifiedUtcMillis() + 1));
  // Stored before it is announced, so a member who reacts to the event by asking for the record
  // finds the new one.
  m_store->putAttachment(attachment);
  sendToMembers(attachment.roomId(), AttachmentUpdatedEvent(attachment));
  return attachment;
}

// Returns a changed copy and stores nothing; callers pass it on to storeAndAnnounce.
Attachment PeerTransfers::withState(const Attachment& attachment, AttachmentState state) const {
  // Only the checksum request sets a checksum; leaving the upload for a client state drops it,
  // so the client hashes again and the record never pairs a state of hashing with a digest.
  const QByteArray checksum = isClientState(state) ? QByteArray() : attachment.fileChecksum();
  return Attachment(attachment.attachmentId(), attachment.textMessageId(), attachment.roomId(), state,
                    attachment.fileName(), attachment.fileSize(), checksum, attachment.properties(),
                    attachment.createdUtcMillis(), attachment.lastModifiedUtcMillis());
}

// Called once all bytes are there. The verifying state is announced first in either case, so
// members see it before the outcome, and from then on setFileChecksum and updateState refuse
// changes.
void PeerTransfers::verify(const Attachment& attachment) {
  const Attachment verifying =
      storeAndAnnounce(withState(attachment, AttachmentState::ChecksumVerificationOnServerSideInProgress));
  if (m_holdVerifications) {
    // Only the id is kept, not the record, since the attachment may change before the release.
    m_heldVerifications.append(verifying.attachmentId());
    return;
  }
  finishVerification(verifying);
}

// Lets the verifications held so far finish and stops holding new ones.
void PeerTransfers::releaseVerifications() {
  m_holdVerifications = false;
  // The list is emptied before the loop, so an id is handled once even if finishing one leads back
  // here.
  const QList<qint64> held = std::exchange(m_heldVerifications, {});
  for (const qint64 attachmentId : held) {
    // Read afresh, so a rename made in the meantime is kept. If changeContent has made the file
    // ready while it was held, the state test below skips it.
    const Attachment verifying = m_store->attachment(attachmentId);
    if (verifying.attachmentState() == AttachmentState::ChecksumVerificationOnServerSideInProgress) {
      finishVerification(verifying);
    }
  }
}

// Compares the digest of the bytes received with the one the client declared. The checksum stays
// in the record for both outcomes, because withState drops it only for client states.
void PeerTransfers::finishVerification(const Attachment& verifying) {
  File& file = m_files[verifying.attachmentId()];
  if (sha1(file.content) == verifying.fileChecksum()) {
    storeAndAnnounce(withState(verifying, AttachmentState::ReadyForDownloadFromServerToClient));
    return;
  }
  qCInfo(peerLog) << "Peer attachment" << verifying.attachmentId() << "does not match its checksum";
  // A copy that does not match is of no use to anyone; a new upload starts from nothing.
  file.content.clear();
  // With the digest gone, the next setFileChecksum finds a difference even if the client sends the
  // same one again, and the upload starts at offset zero. The mismatch state does not block that
  // request.
  file.contentChecksum.clear();
  storeAndAnnounce(withState(verifying, AttachmentState::ChecksumVerificationOnServerSideMismatch));
}

// Sends by user id and not by link. The excepted user is for messages that should not return to
// their author, as with checksum progress.
void PeerTransfers::sendToMembers(qint64 roomId, const NetworkMessage& message, qint64 exceptUserId) {
  for (const qint64 userId : m_store->memberIds(roomId)) {
    if (userId != exceptUserId) {
      m_sender(userId, message);
    }
  }
}

// --- Handlers ---

void PeerTransfers::createAttachment(PeerLink& link, const NetworkMessage& message) {
  withMessage<CreateAttachmentRequest>(message, [&](const CreateAttachmentRequest& request) {
    const qint64 userId = link.userId();
    // The placeholder id is resolved to the user's own newest message in the requested room, not
    // simply the newest message there. If there is none, the id is 0 and the lookup below decides.
    const qint64 textMessageId = request.textMessageId() == kNewestTextMessage
                                     ? newestTextMessageOf(userId, request.roomId())
                                     : request.textMessageId();
    const TextMessage textMessage = m_store->textMessage(textMessageId);
    // The response has no error of its own: a refusal is the null record.
    if (!m_store->isMember(userId, request.roomId()) || textMessage.isNull() ||
        textMessage.roomId() != request.roomId() || request.fileSize() < 0) {
      qCInfo(peerLog) << "Peer refuses to create an attachment:" << request.toString();
      m_replies->reply(link, CreateAttachmentResponse(request.requestId(), Attachment()));
      return;
    }
    // One reading of the clock serves as both the creation and the modification time, so a new
    // record starts with the two equal.
    const qint64 time = m_store->now();
    const Attachment attachment(m_store->nextId(), textMessageId, request.roomId(), AttachmentState::Initial,
                                request.fileName(), request.fileSize(), QByteArray(), AttachmentProperties(), time,
                                time);
    m_store->putAttachment(attachment);
    // This entry names the uploader. writableAttachment refuses an attachment without it, so it
    // has to exist before the client learns the id from the response and starts to send.
    m_files.insert(attachment.attachmentId(), File{QByteArray(), QByteArray(), userId, QByteArray()});
    // The response is handed over before the event, so the creator's answer with the new id is not
    // preceded by the broadcast about it.
    m_replies->reply(link, CreateAttachmentResponse(request.requestId(), attachment));
    sendToMembers(attachment.roomId(), AttachmentCreatedEvent(attachment));
  });
}

// Tells the client where to go on with an interrupted upload: the size returned is the offset
// appendChunk will accept next. For an attachment the user may not read, it answers "no file" and
// 0 bytes, not an error.
void PeerTransfers::fileInfo(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentFileInfoRequest>(message, [&](const AttachmentFileInfoRequest& request) {
    const Attachment attachment = readableAttachment(link.userId(), request.attachmentId());
    // value() returns an empty File for an unknown id and adds nothing to the map.
    const qint64 held = attachment.isNull() ? 0 : m_files.value(request.attachmentId()).content.size();
    m_replies->reply(link, AttachmentFileInfoResponse(request.requestId(), request.attachmentId(), held > 0, held));
  });
}

// Opens an upload or resumes one. The checks run from access to digest length to state, and the
// first that fails decides the error text. Nothing is changed until all three have passed.
void PeerTransfers::setFileChecksum(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetAttachmentFileChecksumRequest>(message, [&](const SetAttachmentFileChecksumRequest& request) {
    const Attachment attachment = writableAttachment(link.userId(), request.attachmentId());
    ResponseError error;
    if (attachment.isNull()) {
      error = clientError(readableAttachment(link.userId(), request.attachmentId()).isNull() ? kNoSuchAttachment
                                                                                             : kNotTheUploader);
    } else if (request.attachmentFileChecksum().size() != kSha1Size) {
      error = clientError(kWrongChecksum);
    } else if (isSettled(attachment.attachmentState())) {
      error = clientError(kStateNotAllowed);
    }
    if (error.hasError()) {
      m_replies->reply(link, SetAttachmentFileChecksumResponse(request.requestId(), error));
      return;
    }
    File& file = m_files[attachment.attachmentId()];
    // What was received of another file cannot be continued.
    if (file.contentChecksum != request.attachmentFileChecksum()) {
      // Runs only when the digest differs. With 300 of 1000 bytes held, the same digest keeps them
      // and the next chunk starts at 300; another digest clears them and the upload starts at 0.
      file.content.clear();
      file.contentChecksum = request.attachmentFileChecksum();
    }
    m_replies->reply(link, SetAttachmentFileChecksumResponse(request.requestId(), ResponseError()));
    // The state becomes "upload in progress" and the digest enters the record in the same step,
    // which is what finishVerification later compares against.
    const Attachment uploading =
        storeAndAnnounce(Attachment(attachment.attachmentId(), attachment.textMessageId(), attachment.roomId(),
                                    AttachmentState::UploadFromClientToServerInProgress, attachment.fileName(),
                                    attachment.fileSize(), request.attachmentFileChecksum(), attachment.properties(),
                                    attachment.createdUtcMillis(), attachment.lastModifiedUtcMillis()));
    // If no bytes are missing, no chunk will arrive to trigger the verification, so it is started
    // here. This is the case for an empty file, where 0 >= 0, and for a resumed file that is
    // already complete.
    if (file.content.size() >= uploading.fileSize()) {
      verify(uploading);
    }
  });
}

// Lets the uploader report its own hashing states. Moving an upload back to one of them clears the
// checksum in the record but leaves the bytes in m_files, so the same digest sent later can
// resume.
void PeerTransfers::updateState(PeerLink& link, const NetworkMessage& message) {
  withMessage<UpdateAttachmentStateRequest>(message, [&](const UpdateAttachmentStateRequest& request) {
    const Attachment attachment = writableAttachment(link.userId(), request.attachmentId());
    ResponseError error;
    if (attachment.isNull()) {
      error = clientError(readableAttachment(link.userId(), request.attachmentId()).isNull() ? kNoSuchAttachment
                                                                                             : kNotTheUploader);
    } else if (!isClientState(request.attachmentState()) || isSettled(attachment.attachmentState())) {
      error = clientError(kStateNotAllowed);
    }
    m_replies->reply(link, UpdateAttachmentStateResponse(request.requestId(), error));
    // Setting the state it already has is answered without an error but not stored. Otherwise the
    // repeat would move the last-modified time and send the members an event about nothing.
    if (!error.hasError() && attachment.attachmentState() != request.attachmentState()) {
      storeAndAnnounce(withState(attachment, request.attachmentState()));
    }
  });
}

// Adds one chunk to the end of the file. The checks go from access to state, offset and length,
// and a refused chunk leaves the content as it was.
void PeerTransfers::appendChunk(PeerLink& link, const NetworkMessage& message) {
  withMessage<AppendAttachmentChunkRequest>(message, [&](const AppendAttachmentChunkRequest& request) {
    const Attachment attachment = writableAttachment(link.userId(), request.attachmentId());
    const auto answer = [&](AppendAttachmentChunkError::Value error) {
      m_replies->reply(link, AppendAttachmentChunkResponse(request.requestId(), request.attachmentId(), error));
    };
    // An unknown attachment, a foreign room and a user who is not the uploader all get this one
    // error, unlike the handlers that answer with a text.
    if (attachment.isNull()) {
      answer(AppendAttachmentChunkError::AttachmentNotFoundByAttachmentIdError);
      return;
    }
    // Chunks count only between setFileChecksum and the verification. Before that there is no
    // digest to verify against, and afterwards the content must not change any more.
    if (attachment.attachmentState() != AttachmentState::UploadFromClientToServerInProgress) {
      answer(AppendAttachmentChunkError::WrongAttachmentStateError);
      return;
    }
    File& file = m_files[attachment.attachmentId()];
    // Chunks must follow each other without gap or overlap. With 300 bytes held, offsets 200 and
    // 400 are both refused, so a chunk sent twice cannot be stored twice.
    if (request.chunkOffset() != file.content.size()) {
      answer(AppendAttachmentChunkError::WrongChunkOffsetError);
      return;
    }
    // Compared as what is left of the file, so no sum of client numbers can overflow.
    if (request.chunkData().size() > MaxChunkLength ||
        request.chunkData().size() > attachment.fileSize() - file.content.size()) {
      // With a file size of 1000 and 900 bytes held, 100 bytes is the most a chunk may have, even
      // if MaxChunkLength is larger.
      answer(AppendAttachmentChunkError::ChunkDataTooLongError);
      return;
    }
    QByteArray data = request.chunkData();
    // Spoils one chunk only and keeps its length, so the upload runs to its end and the error
    // shows up in the verification. An empty chunk has no byte to flip and leaves the flag set for
    // the next one.
    if (m_corruptNextChunk && !data.isEmpty()) {
      m_corruptNextChunk = false;
      data[0] = char(data.at(0) ^ 0x5A);
    }
    // Stored before the connection may be cut, so after reconnecting the client learns from
    // fileInfo that this chunk has arrived, although it got no answer.
    file.content.append(data);
    // The && keeps chunks from being counted while no drop is armed. Armed with 2, the first chunk
    // is answered, and the second is stored but closes the connection.
    const bool isDropped = m_dropAfterChunks > 0 && ++m_acceptedChunks >= m_dropAfterChunks;
    if (isDropped) {
      qCDebug(peerLog) << "Peer closes connection" << link.connectionId() << "after" << m_acceptedChunks
                       << "chunks, unanswered";
      // Disarmed at once, so the upload can be resumed on a new connection without being cut
      // again.
      m_dropAfterChunks = 0;
      m_acceptedChunks = 0;
      link.close();
    } else {
      answer(AppendAttachmentChunkError::Ok);
    }
    sendToMembers(attachment.roomId(), AttachmentUploadProgressEvent(attachment.attachmentId(), file.content.size()));
    // Equality is enough, since the length check above keeps the content from growing past the
    // file size. This also runs after a drop, so a last chunk that went unanswered still completes
    // the file.
    if (file.content.size() == attachment.fileSize()) {
      verify(attachment);
    }
  });
}

// Serves a byte range to any member of the room, not just the uploader. Bad requests are refused
// in the order access, state, range.
void PeerTransfers::chunk(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentChunkRequest>(message, [&](const AttachmentChunkRequest& request) {
    const Attachment attachment = readableAttachment(link.userId(), request.attachmentId());
    const auto refuse = [&](const QString& text) {
      // The client drops an answer with a negative offset unread, so the refusal of one carries 0.
      m_replies->reply(link, AttachmentChunkResponse(request.requestId(), clientError(text), request.attachmentId(),
                                                     qMax<qint64>(0, request.dataChunkOffset()), QByteArray()));
    };
    if (attachment.isNull()) {
      refuse(kNoSuchAttachment);
      return;
    }
    // Keeps partial or unverified content from being downloaded, even by its uploader.
    if (attachment.attachmentState() != AttachmentState::ReadyForDownloadFromServerToClient) {
      refuse(kNotReady);
      return;
    }
    if (request.dataChunkOffset() < 0 || request.dataChunkLength() <= 0) {
      refuse(kWrongRange);
      return;
    }
    // The length is capped at MaxChunkLength, and mid() shortens the range at the end of the file.
    // For 10 bytes of content, offset 8 with length 100 gives 2 bytes, and offset 10 gives none
    // and no error.
    const QByteArray& content = m_files[attachment.attachmentId()].content;
    // Past the end the range is empty: the answer says so with no bytes at the offset asked for.
    const QByteArray data = request.dataChunkOffset() >= content.size()
                                ? QByteArray()
                                : content.mid(request.dataChunkOffset(),
                                              qMin<qint64>(request.dataChunkLength(), MaxChunkLength));
    m_replies->reply(link, AttachmentChunkResponse(request.requestId(), ResponseError(), attachment.attachmentId(),
                                                   request.dataChunkOffset(), data));
  });
}

// Only the uploader may set a thumbnail, but the state does not matter, so it can arrive before,
// during or after the upload.
void PeerTransfers::setThumbnail(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetAttachmentThumbnailRequest>(message, [&](const SetAttachmentThumbnailRequest& request) {
    const Attachment attachment = writableAttachment(link.userId(), request.attachmentId());
    if (attachment.isNull()) {
      const bool isReadable = !readableAttachment(link.userId(), request.attachmentId()).isNull();
      m_replies->reply(link, SetAttachmentThumbnailResponse(
                                 request.requestId(), clientError(isReadable ? kNotTheUploader : kNoSuchAttachment)));
      return;
    }
    m_replies->reply(link, SetAttachmentThumbnailResponse(request.requestId(), ResponseError()));
    // Comes after the response and does the rest: it stores the image, updates the property and
    // announces the record. Empty image data removes the thumbnail.
    changeThumbnail(attachment.attachmentId(), request.thumbnailImageData());
  });
}

void PeerTransfers::thumbnailRequest(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentThumbnailRequest>(message, [&](const AttachmentThumbnailRequest& request) {
    const Attachment attachment = readableAttachment(link.userId(), request.attachmentId());
    // The state is not tested, so members can show a thumbnail while the file itself is still on
    // its way.
    const QByteArray thumbnail = attachment.isNull() ? QByteArray() : m_files.value(attachment.attachmentId()).thumbnail;
    const ResponseError error =
        attachment.isNull() ? clientError(kNoSuchAttachment)
                            : (thumbnail.isEmpty() ? clientError(kNoThumbnail) : ResponseError());
    m_replies->reply(link, AttachmentThumbnailResponse(request.requestId(), error, request.attachmentId(), thumbnail));
  });
}

// A one-way message: nothing is answered, and progress from anyone but the uploader is only logged
// and dropped.
void PeerTransfers::checksumProgress(PeerLink& link, const NetworkMessage& message) {
  withMessage<AttachmentChecksumCalculationProgressBroadcast>(
      message, [&](const AttachmentChecksumCalculationProgressBroadcast& broadcast) {
        const Attachment attachment = writableAttachment(link.userId(), broadcast.attachmentId());
        if (attachment.isNull()) {
          qCInfo(peerLog) << "Peer drops checksum progress of user" << link.userId() << ":" << broadcast.toString();
          return;
        }
        // Passed on unchanged to the other members; the sender is left out, as it knows its own
        // progress. The record is not touched, so its last-modified time does not move.
        sendToMembers(attachment.roomId(), broadcast, link.userId());
      });
}


void PeerTransfers::renameAttachment(PeerLink& link, const NetworkMessage& message) {
  withMessage<RenameAttachmentRequest>(message, [&](const RenameAttachmentRequest& request) {
    const Attachment old = readableAttachment(link.userId(), request.attachmentId());
    // Read access is enough here, so any member of the room can rename. An empty name is refused
    // with the same text as an unknown attachment.
    if (old.isNull() || request.attachmentFileName().isEmpty()) {
      m_replies->reply(link, RenameAttachmentResponse(request.requestId(), clientError(kNoSuchAttachment)));
      return;
    }
    m_replies->reply(link, RenameAttachmentResponse(request.requestId(), ResponseError()));
    storeAndAnnounce(Attachment(old.attachmentId(), old.textMessageId(), old.roomId(), old.attachmentState(),
                                request.attachmentFileName(), old.fileSize(), old.fileChecksum(), old.properties(),
                                old.createdUtcMillis(), old.lastModifiedUtcMillis()));
  });
}

void PeerTransfers::moveAttachment(PeerLink& link, const NetworkMessage& message) {
  withMessage<MoveAttachmentToAnotherTextMessageRequest>(
      message, [&](const MoveAttachmentToAnotherTextMessageRequest& request) {
        const Attachment old = readableAttachment(link.userId(), request.attachmentIdToBeMoved());
        const TextMessage target = m_store->textMessage(request.textMessageIdToMoveInto());
        // The target message must be in the attachment's room. The record therefore keeps its room
        // id, and the update event reaches the same members as before.
        if (old.isNull() || target.isNull() || target.roomId() != old.roomId()) {
          m_replies->reply(link,
                           MoveAttachmentToAnotherTextMessageResponse(request.requestId(), clientError(kNoSuchAttachment)));
          return;
        }
        m_replies->reply(link, MoveAttachmentToAnotherTextMessageResponse(request.requestId(), ResponseError()));
        storeAndAnnounce(Attachment(old.attachmentId(), target.textMessageId(), old.roomId(), old.attachmentState(),
                                    old.fileName(), old.fileSize(), old.fileChecksum(), old.properties(),
                                    old.createdUtcMillis(), old.lastModifiedUtcMillis()));
      });
}

void PeerTransfers::deleteAttachmentRequest(PeerLink& link, const NetworkMessage& message) {
  withMessage<DeleteAttachmentRequest>(message, [&](const DeleteAttachmentRequest& request) {
    // As with renaming, membership in the room is what counts, not who uploaded the file.
    if (readableAttachment(link.userId(), request.attachmentId()).isNull()) {
      m_replies->reply(link, DeleteAttachmentResponse(request.requestId(), clientError(kNoSuchAttachment)));
      return;
    }
    m_replies->reply(link, DeleteAttachmentResponse(request.requestId(), ResponseError()));
    // Removes the record and the bytes and sends the deletion event, after the response has been
    // handed over. Its result can be ignored, because the record was found just above.
    deleteAttachment(request.attachmentId());
  });
}

}  // namespace peer_impl
