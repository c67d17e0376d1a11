/*
 * Stores upload tasks, keyed by attachment id, and announces each change as an event. The writing
 * methods follow one path: look up what must exist, log and return if the check fails, write
 * through the DAO, then emit. A refused call changes nothing and emits nothing, and as the methods
 * return void the caller learns of it only from the log.
 */
#include "engine/impl/AttachmentUploadTaskEngineImpl.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentUploadTask.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentUploadTaskDao.h"
#include "storage/Storage.h"

namespace engine_impl {

AttachmentUploadTaskEngineImpl::AttachmentUploadTaskEngineImpl(Storage* storage, Engine* engine)
    : AttachmentUploadTaskEngine(engine), m_storage(storage), m_engine(engine) {}

// A task may only be created for a stored attachment; that attachment also travels in the event,
// so listeners need not look it up.
void AttachmentUploadTaskEngineImpl::createAttachmentUploadTask(const AttachmentUploadTask& task) {
  const Attachment attachment = m_storage->attachmentDao()->findAttachmentByAttachmentId(task.attachmentId());
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(task.attachmentId());
    return;
  }
  AttachmentUploadTaskDao* dao = m_storage->attachmentUploadTaskDao();
  // The write below inserts or replaces, so without this check a second create would overwrite the
  // pending task and announce it as new.
  if (!dao->findAttachmentUploadTaskByAttachmentId(task.attachmentId()).isNull()) {
    qCritical() << "AttachmentUploadTask is already created for this attachment:" << attachment.toString();
    return;
  }
  dao->insertOrReplaceAttachmentUploadTask(task);
  // Emitted after the write, so a directly connected slot that queries the engine finds the new
  // task. The event is a temporary: a receiver must not keep its address.
  emit engineEvent(AttachmentUploadTaskCreatedEngineEvent(task, attachment));
}

void AttachmentUploadTaskEngineImpl::updateAttachmentUploadTask(const AttachmentUploadTask& task) {
  // Read before the write, because the event carries the old task and the replace would lose it.
  const AttachmentUploadTask oldTask = findAttachmentUploadTaskByAttachmentId(task.attachmentId());
  if (oldTask.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentUploadTaskNotFoundByAttachmentId(task.attachmentId());
    return;
  }
  m_storage->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(task);
  emit engineEvent(AttachmentUploadTaskUpdatedEngineEvent(task, oldTask));
}

void AttachmentUploadTaskEngineImpl::deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) {
  AttachmentUploadTaskDao* dao = m_storage->attachmentUploadTaskDao();
  // Fetched first for the same reason: after the delete there is nothing left to put in the event.
  const AttachmentUploadTask oldTask = dao->findAttachmentUploadTaskByAttachmentId(attachmentId);
  if (oldTask.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentUploadTaskNotFoundByAttachmentId(attachmentId);
    return;
  }
  dao->deleteAttachmentUploadTaskByAttachmentId(attachmentId);
  emit engineEvent(AttachmentUploadTaskDeletedEngineEvent(oldTask));
}

void AttachmentUploadTaskEngineImpl::deleteAttachmentUploadTasksByAttachmentIds(const FlatSet<qint64>& attachmentIds) {
  // Walks the stored tasks, not the given ids, so ids without a task are skipped quietly instead
  // of being logged as errors. With ids {3, 5, 9} and tasks for 5 and 7, only 5 is deleted, with
  // one event. The list is returned by value, so deleting inside the loop does not disturb the
  // iteration.
  for (const AttachmentUploadTask& task : attachmentUploadTasks()) {
    if (attachmentIds.contains(task.attachmentId()))
      deleteAttachmentUploadTaskByAttachmentId(task.attachmentId());
  }
}

// Gives a task whose isNull() is true when the attachment has none; the checks above rely on it.
AttachmentUploadTask AttachmentUploadTaskEngineImpl::findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) const {
  return m_storage->attachmentUploadTaskDao()->findAttachmentUploadTaskByAttachmentId(attachmentId);
}

QList<AttachmentUploadTask> AttachmentUploadTaskEngineImpl::attachmentUploadTasks() const {
  return m_storage->attachmentUploadTaskDao()->selectAllAttachmentUploadTasks();
}

}  // namespace engine_impl

#include "engine/impl/moc_AttachmentUploadTaskEngineImpl.cpp"
