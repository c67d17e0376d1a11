/*
 * Keeps the upload tasks in a map by attachment id that mirrors their table. Reads and writes
 * alike reach it through map(), which supplies the query that loads it, and clear() drops it so
 * that the next use loads it again.
 */
#include "storage_cache/impl/AttachmentUploadTaskCache.h"

#include "core/prime/StringUtil.h"

namespace storage_cache_impl {

AttachmentUploadTaskCache::AttachmentUploadTaskCache(AttachmentUploadTaskDao* attachmentUploadTaskDao)
    : m_attachmentUploadTaskDao(attachmentUploadTaskDao) {}

AttachmentUploadTaskCache::~AttachmentUploadTaskCache() = default;

// A database write that throws leaves the map as it was. If the map is first loaded here, it
// already holds the new row, and the insert merely sets the same key again.
void AttachmentUploadTaskCache::insertOrReplaceAttachmentUploadTask(const AttachmentUploadTask& task) {
  m_attachmentUploadTaskDao->insertOrReplaceAttachmentUploadTask(task);
  map()->insert(task.attachmentId(), task);
}

void AttachmentUploadTaskCache::deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) {
  m_attachmentUploadTaskDao->deleteAttachmentUploadTaskByAttachmentId(attachmentId);
  map()->remove(attachmentId);
}

// An absent id yields a default-constructed task, not an error.
AttachmentUploadTask AttachmentUploadTaskCache::findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) {
  return map()->value(attachmentId);
}

QList<AttachmentUploadTask> AttachmentUploadTaskCache::selectAllAttachmentUploadTasks() {
  return map()->values();
}

QMap<qint64, AttachmentUploadTask>* AttachmentUploadTaskCache::map() {
  return m_map.map([this] { return m_attachmentUploadTaskDao->selectAllAttachmentUploadTasks(); });
}

void AttachmentUploadTaskCache::clear() {
  m_map.clear();
}

QString AttachmentUploadTaskCache::toString() const {
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + '[' + QString::number(m_map.count()) + ']';
}

}  // namespace storage_cache_impl
