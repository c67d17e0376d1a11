#include "storage_cache/impl/AttachmentDownloadTaskCache.h"

#include <QDebug>

#include "core/prime/DataLayerException.h"
#include "core/prime/StringUtil.h"

namespace storage_cache_impl {

AttachmentDownloadTaskCache::AttachmentDownloadTaskCache(AttachmentDownloadTaskDao* attachmentDownloadTaskDao,
                                                         UnkeptWrites* unkeptWrites)
    : m_attachmentDownloadTaskDao(attachmentDownloadTaskDao), m_unkeptWrites(unkeptWrites) {}

AttachmentDownloadTaskCache::~AttachmentDownloadTaskCache() = default;

void AttachmentDownloadTaskCache::insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) {
  // Loaded before the write: a failed write must not find the table unread.
  QMap<qint64, AttachmentDownloadTask>* tasks = map();
  if (m_unkeptWrites != nullptr && m_unkeptWrites->isLasting()) {
    // While the full disk lasts the task stays in memory until writeAll(): its row must refer to
    // the attachment's, which the disk may not have kept, and a download that fails for want of
    // room would write it for nothing at each try.
    tasks->insert(task.attachmentId(), task);
    return;
  }
  try {
    m_attachmentDownloadTaskDao->insertOrReplaceAttachmentDownloadTask(task);
  } catch (const DataLayerException& exception) {
    if (!isUnkept(m_unkeptWrites, exception))
      throw;
    tasks->insert(task.attachmentId(), task);
    m_unkeptWrites->take(exception);
    return;
  }
  tasks->insert(task.attachmentId(), task);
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

void AttachmentDownloadTaskCache::writeAll() {
  if (!m_map.isLoaded())
    return;
  for (const AttachmentDownloadTask& task : map()->values()) {
    try {
      m_attachmentDownloadTaskDao->insertOrReplaceAttachmentDownloadTask(task);
    } catch (const DataLayerException& exception) {
      qCritical() << "A download kept in memory cannot be written:" << task.attachmentId() << exception.toString();
    }
  }
}

void AttachmentDownloadTaskCache::clear() {
  m_map.clear();
}

QString AttachmentDownloadTaskCache::toString() const {
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + '[' + QString::number(m_map.count()) + ']';
}

}  // namespace storage_cache_impl
