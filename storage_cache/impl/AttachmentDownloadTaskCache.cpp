#include "storage_cache/impl/AttachmentDownloadTaskCache.h"

#include "core/prime/StringUtil.h"

namespace storage_cache_impl {

AttachmentDownloadTaskCache::AttachmentDownloadTaskCache(AttachmentDownloadTaskDao* attachmentDownloadTaskDao)
    : m_attachmentDownloadTaskDao(attachmentDownloadTaskDao) {}

AttachmentDownloadTaskCache::~AttachmentDownloadTaskCache() = default;

void AttachmentDownloadTaskCache::insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) {
  m_attachmentDownloadTaskDao->insertOrReplaceAttachmentDownloadTask(task);
  map()->insert(task.attachmentId(), task);
}

void AttachmentDownloadTaskCache::deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) {
  m_attachmentDownloadTaskDao->deleteAttachmentDownloadTaskByAttachmentId(attachmentId);
  map()->remove(attachmentId);
}

AttachmentDownloadTask AttachmentDownloadTaskCache::findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) {
  return map()->value(attachmentId);
}

QList<AttachmentDownloadTask> AttachmentDownloadTaskCache::selectAllAttachmentDownloadTasks() {
  return map()->values();
}

QMap<qint64, AttachmentDownloadTask>* AttachmentDownloadTaskCache::map() {
  return m_map.map([this] { return m_attachmentDownloadTaskDao->selectAllAttachmentDownloadTasks(); });
}

void AttachmentDownloadTaskCache::clear() {
  m_map.clear();
}

QString AttachmentDownloadTaskCache::toString() const {
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + '[' + QString::number(m_map.count()) + ']';
}

}  // namespace storage_cache_impl
