/*
 * Stores attachments and emits an engine event after each successful write, so that listeners who
 * query storage find the new state. An attachment always belongs to a text message and repeats
 * that message's room id; the writes either check this or take the room from the message. Changes
 * to an attachment go through an in-place update or, when its message or room differs, through a
 * deletion and a creation. Refused calls log and return without an event. The queries at the end
 * pass straight to the DAO.
 */
#include "engine/impl/AttachmentEngineImpl.h"

#include <QDebug>

#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/TextMessage.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage/AttachmentUploadTaskDao.h"
#include "storage/Storage.h"
#include "storage/TextMessageDao.h"

namespace engine_impl {

namespace {
// Attachment values are rebuilt rather than modified: this copies one with a new message, room,
// state and modification time. The id, file data, properties and creation time stay the same.
Attachment rehomed(const Attachment& a, qint64 textMessageId, qint64 roomId, const AttachmentState& state,
                   qint64 lastModifiedUtcMillis) {
  return Attachment(a.attachmentId(), textMessageId, roomId, state, a.fileName(), a.fileSize(), a.fileChecksum(),
                    a.properties(), a.createdUtcMillis(), lastModifiedUtcMillis);
}
}  // namespace

AttachmentEngineImpl::AttachmentEngineImpl(Storage* storage, Engine* engine)
    : AttachmentEngine(engine), m_storage(storage), m_engine(engine) {}

Attachment AttachmentEngineImpl::createAttachment(qint64 textMessageId, const QString& fileName, qint64 fileSize) {
  // The message is needed for its room id, which the new attachment takes over, and not just to
  // prove that it exists.
  const TextMessage textMessage = m_storage->textMessageDao()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    // Callers recognise the failure by the null attachment.
    return Attachment();
  }
  AttachmentDao* dao = m_storage->attachmentDao();
  // The created time stays 0 until the server has taken the attachment.
  const Attachment attachment(dao->nextAttachmentId(), textMessageId, textMessage.roomId(), AttachmentState::Initial,
                              fileName, fileSize, QByteArray(), AttachmentProperties(), 0, UtcClock::nowMillis());
  dao->insertAttachment(attachment);
  emit engineEvent(AttachmentCreatedEngineEvent(attachment));
  return attachment;
}

// Holds the rule that an attachment's message exists and lies in the same room. It writes nothing,
// so updateAttachment can ask before it deletes the old row.
bool AttachmentEngineImpl::canBePlacedUnderItsTextMessage(const Attachment& attachment) const {
  const TextMessage textMessage =
      m_storage->textMessageDao()->findTextMessageByTextMessageId(attachment.textMessageId());
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(attachment.textMessageId());
    return false;
  }
  if (attachment.roomId() != textMessage.roomId()) {
    qCritical() << "attachment.roomId() != textMessage.roomId()";
    return false;
  }
  return true;
}

void AttachmentEngineImpl::createAttachment(const Attachment& attachment) {
  AttachmentDao* dao = m_storage->attachmentDao();
  // Unlike the overload that draws the next id from the DAO, this one is given an id, which may be
  // taken already.
  if (!dao->findAttachmentByAttachmentId(attachment.attachmentId()).isNull()) {
    qCritical() << "Attachment already exists with attachmentId=" << attachment.attachmentId();
    return;
  }
  if (!canBePlacedUnderItsTextMessage(attachment))
    return;
  dao->insertAttachment(attachment);
  emit engineEvent(AttachmentCreatedEngineEvent(attachment));
}

void AttachmentEngineImpl::updateAttachment(const Attachment& attachment) {
  AttachmentDao* dao = m_storage->attachmentDao();
  const Attachment oldAttachment = dao->findAttachmentByAttachmentId(attachment.attachmentId());
  if (oldAttachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachment.attachmentId());
    return;
  }
  // With the keys unchanged the row is updated where it is. The upload and download tasks stay,
  // and listeners get one update event with both the old and the new record.
  if (Attachment::isEqualByDatabaseKeys(attachment, oldAttachment)) {
    dao->updateAttachment(attachment);
    emit engineEvent(AttachmentUpdatedEngineEvent(attachment, oldAttachment));
    return;
  }
  // A move to another message or room is a delete and a create; the new place is checked first so
  // that a refused move does not lose the attachment.
  if (!canBePlacedUnderItsTextMessage(attachment))
    return;
  // Deleting first frees the id, since createAttachment refuses one that exists. Listeners see a
  // deletion followed by a creation, and the attachment's upload and download tasks are gone
  // afterwards.
  deleteAttachmentByAttachmentId(attachment.attachmentId());
  createAttachment(attachment);
}

void AttachmentEngineImpl::updateAttachmentState(qint64 attachmentId, const AttachmentState& state) {
  const Attachment oldAttachment = findAttachmentByAttachmentId(attachmentId);
  if (oldAttachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
    return;
  }
  // Setting the same state again writes nothing, so the modification time stays as it was and no
  // event goes out.
  if (oldAttachment.attachmentState() == state) {
    qDebug() << "Nothing to do";
    return;
  }
  // Message and room are passed on unchanged, so updateAttachment takes its in-place branch and
  // the tasks survive the change of state.
  updateAttachment(rehomed(oldAttachment, oldAttachment.textMessageId(), oldAttachment.roomId(), state,
                           UtcClock::nowMillis()));
}

void AttachmentEngineImpl::createOrUpdateAttachments(const AttachmentSet& attachments) {
  for (const Attachment& attachment : attachments.attachments()) {
    // Each attachment is handled by itself: one that is refused is logged, and the rest of the set
    // still goes through.
    if (findAttachmentByAttachmentId(attachment.attachmentId()).isNull())
      createAttachment(attachment);
    else
      updateAttachment(attachment);
  }
}

void AttachmentEngineImpl::deleteAttachmentByAttachmentId(qint64 attachmentId) {
  // The old record is read first because the event needs its message id, which can no longer be
  // looked up once the row is gone.
  const Attachment oldAttachment = m_storage->attachmentDao()->findAttachmentByAttachmentId(attachmentId);
  if (oldAttachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
    return;
  }
  // The tasks refer to the attachment row, so they go first.
  m_storage->attachmentUploadTaskDao()->deleteAttachmentUploadTaskByAttachmentId(attachmentId);
  // Called whether or not a task exists. The call goes to the DAO and not to the task engine, so
  // this method emits just the attachment's own event.
  m_storage->attachmentDownloadTaskDao()->deleteAttachmentDownloadTaskByAttachmentId(attachmentId);
  m_storage->attachmentDao()->deleteAttachmentByAttachmentId(attachmentId);
  emit engineEvent(AttachmentDeletedEngineEvent(attachmentId, oldAttachment.textMessageId()));
}

void AttachmentEngineImpl::deleteAttachmentsByRoomIdAndAttachmentIdRange(qint64 roomId, const EntityIdRange& range) {
  // The ids are collected before the first deletion, so the loop does not depend on rows that it
  // removes. The modification times in the map are not used.
  const EntityIdToLastModifiedMap map = m_storage->attachmentDao()->attachmentIdToLastModifiedMap(roomId, range);
  for (auto it = map.cbegin(); it != map.cend(); ++it)
    deleteAttachmentByAttachmentId(it.key());
}

void AttachmentEngineImpl::moveAttachmentToAnotherTextMessage(qint64 attachmentId, qint64 textMessageId) {
  const Attachment oldAttachment = m_storage->attachmentDao()->findAttachmentByAttachmentId(attachmentId);
  if (oldAttachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId);
    return;
  }
  // The target message supplies the room as well. Moving an attachment from message 10 in room 1
  // to message 20 in room 2 stores message 20 and room 2, so the two stay consistent.
  const TextMessage textMessage = m_storage->textMessageDao()->findTextMessageByTextMessageId(textMessageId);
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    return;
  }
  // Updated in place: the attachment keeps its upload and download tasks.
  const Attachment attachment = rehomed(oldAttachment, textMessageId, textMessage.roomId(),
                                        oldAttachment.attachmentState(), UtcClock::nowMillis());
  m_storage->attachmentDao()->updateAttachment(attachment);
  // The old record goes along, so a listener can tell which message and room the attachment left.
  emit engineEvent(AttachmentUpdatedEngineEvent(attachment, oldAttachment));
}

Attachment AttachmentEngineImpl::findAttachmentByAttachmentId(qint64 attachmentId) const {
  return m_storage->attachmentDao()->findAttachmentByAttachmentId(attachmentId);
}

AttachmentSet AttachmentEngineImpl::attachmentsByTextMessageId(qint64 textMessageId) const {
  return m_storage->attachmentDao()->selectAttachmentsByTextMessageId(textMessageId);
}

AttachmentSet AttachmentEngineImpl::attachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) const {
  return m_storage->attachmentDao()->selectAttachmentsByAttachmentIds(attachmentIds);
}

EntityPageList AttachmentEngineImpl::paginateAttachmentsByRoomId(qint64 roomId, int perPage) const {
  return m_storage->attachmentDao()->paginateAttachmentsByRoomId(roomId, perPage);
}

QByteArray AttachmentEngineImpl::attachmentsSummaryChecksum(qint64 roomId, int perPage) const {
  return m_storage->attachmentDao()->attachmentSummaryChecksum(roomId, perPage);
}

// Not const, unlike the queries around it. The row limit and the row counter are handed to the DAO
// untouched, and its result is returned as it is.
bool AttachmentEngineImpl::prepareAttachmentsSummaryChecksum(qint64 roomId, int perPage, int maxRows,
                                                             qint64* rowsRead) {
  return m_storage->attachmentDao()->prepareAttachmentSummaryChecksum(roomId, perPage, maxRows, rowsRead);
}

EntityIdToLastModifiedMap AttachmentEngineImpl::attachmentIdToLastModifiedMap(qint64 roomId) const {
  return m_storage->attachmentDao()->attachmentIdToLastModifiedMap(roomId);
}

EntityIdToLastModifiedMap AttachmentEngineImpl::attachmentIdToLastModifiedMap(qint64 roomId,
                                                                             const EntityIdRange& range) const {
  return m_storage->attachmentDao()->attachmentIdToLastModifiedMap(roomId, range);
}

qint64 AttachmentEngineImpl::attachmentCount() const { return m_storage->attachmentDao()->attachmentCount(); }

}  // namespace engine_impl

#include "engine/impl/moc_AttachmentEngineImpl.cpp"
