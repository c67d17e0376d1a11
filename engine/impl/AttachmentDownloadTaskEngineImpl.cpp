/*
 * Keeps the download task records in storage and announces each creation, update and deletion as
 * an engine event. A write is preceded by a lookup, and a refused call logs a critical message
 * without touching storage or emitting anything. The bulk deletion and the timed cleanup both go
 * through the single deletion, so each record they remove gets its own event.
 */
#include "engine/impl/AttachmentDownloadTaskEngineImpl.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage/Storage.h"

namespace engine_impl {

AttachmentDownloadTaskEngineImpl::AttachmentDownloadTaskEngineImpl(Storage* storage, Engine* engine)
    : AttachmentDownloadTaskEngine(engine),
      m_storage(storage),
      m_engine(engine),
      m_danglingCleanupTimer(new QTimer(this)) {
  // The interval is 60 * 60 * 1000 = 3,600,000 ms. The timer repeats and first fires one full
  // interval after construction, so no cleanup runs at startup.
  m_danglingCleanupTimer->setInterval(kDanglingCleanupIntervalMillis);
  connect(m_danglingCleanupTimer, &QTimer::timeout, this,
          [this]() { deleteDanglingAttachmentDownloadTasks(); });
  m_danglingCleanupTimer->start();
}

void AttachmentDownloadTaskEngineImpl::createAttachmentDownloadTask(const AttachmentDownloadTask& task) {
  const Attachment attachment = m_storage->attachmentDao()->findAttachmentByAttachmentId(task.attachmentId());
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(task.attachmentId());
    return;
  }
  AttachmentDownloadTaskDao* dao = m_storage->attachmentDownloadTaskDao();
  // The write below replaces an existing row, so without this check a second creation would
  // overwrite the state of a download already recorded.
  if (!dao->findAttachmentDownloadTaskByAttachmentId(task.attachmentId()).isNull()) {
    qCritical() << "AttachmentDownloadTask is already created for this attachment:" << attachment.toString();
    return;
  }
  dao->insertOrReplaceAttachmentDownloadTask(task);
  emit engineEvent(AttachmentDownloadTaskCreatedEngineEvent(task, attachment));
}

void AttachmentDownloadTaskEngineImpl::updateAttachmentDownloadTask(const AttachmentDownloadTask& task) {
  const AttachmentDownloadTask oldTask = findAttachmentDownloadTaskByAttachmentId(task.attachmentId());
  // Without this check the insert-or-replace below would create a record that listeners had never
  // been told about.
  if (oldTask.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentDownloadTaskNotFoundByAttachmentId(task.attachmentId());
    return;
  }
  m_storage->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(task);
  emit engineEvent(AttachmentDownloadTaskUpdatedEngineEvent(task, oldTask));
}

void AttachmentDownloadTaskEngineImpl::deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) {
  AttachmentDownloadTaskDao* dao = m_storage->attachmentDownloadTaskDao();
  // Read before the row goes, because the deletion event carries the old task and the watchers
  // match on its attachment id.
  const AttachmentDownloadTask oldTask = dao->findAttachmentDownloadTaskByAttachmentId(attachmentId);
  if (oldTask.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentDownloadTaskNotFoundByAttachmentId(attachmentId);
    return;
  }
  dao->deleteAttachmentDownloadTaskByAttachmentId(attachmentId);
  emit engineEvent(AttachmentDownloadTaskDeletedEngineEvent(oldTask));
}

void AttachmentDownloadTaskEngineImpl::deleteAttachmentDownloadTasksByAttachmentIds(const FlatSet<qint64>& attachmentIds) {
  // The loop walks a list fetched beforehand, so deleting rows does not disturb it. Ids without a
  // task are skipped silently, whereas the single deletion would log them.
  for (const AttachmentDownloadTask& task : attachmentDownloadTasks()) {
    if (attachmentIds.contains(task.attachmentId()))
      deleteAttachmentDownloadTaskByAttachmentId(task.attachmentId());
  }
}

void AttachmentDownloadTaskEngineImpl::deleteDanglingAttachmentDownloadTasks() {
  // Only the task record goes: the file may be the user's by now.
  for (const AttachmentDownloadTask& task : attachmentDownloadTasks()) {
    if (isDangling(task))
      deleteAttachmentDownloadTaskByAttachmentId(task.attachmentId());
  }
}

bool AttachmentDownloadTaskEngineImpl::isDangling(const AttachmentDownloadTask& task) const {
  // A task in another state is kept whatever its file looks like, as the file may still be absent
  // or partly written.
  if (task.state() != AttachmentDownloadTaskState::Completed)
    return false;
  // A missing path and a directory both fail the isFile test and make the task dangling.
  const QFileInfo fileInfo(task.filePathName());
  if (!fileInfo.isFile())
    return true;
  // Until the attachment engine exists, the stored attachment is the same answer.
  const AttachmentEngine* attachmentEngine = m_engine->attachmentEngine();
  const Attachment attachment =
      attachmentEngine != nullptr ? attachmentEngine->findAttachmentByAttachmentId(task.attachmentId())
                                  : m_storage->attachmentDao()->findAttachmentByAttachmentId(task.attachmentId());
  if (attachment.isNull()) {
    qCritical().noquote() << EngineError::msgAttachmentNotFoundByAttachmentId(task.attachmentId());
    return true;
  }
  // Sizes are compared, not contents: for an attachment of 2048 bytes, a file of 2050 bytes makes
  // the task dangling, while a changed file of still 2048 bytes does not.
  return fileInfo.size() != attachment.fileSize();
}

AttachmentDownloadTask AttachmentDownloadTaskEngineImpl::findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) const {
  return m_storage->attachmentDownloadTaskDao()->findAttachmentDownloadTaskByAttachmentId(attachmentId);
}

QList<AttachmentDownloadTask> AttachmentDownloadTaskEngineImpl::attachmentDownloadTasks() const {
  return m_storage->attachmentDownloadTaskDao()->selectAllAttachmentDownloadTasks();
}

}  // namespace engine_impl

#include "engine/impl/moc_AttachmentDownloadTaskEngineImpl.cpp"
