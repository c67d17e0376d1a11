#pragma once
// Every upload task of the profile in memory in front of its table: loaded whole on first use,
// then every read is answered from memory and every write goes to the database first.
#include <QList>
#include <QMap>
#include <QString>

#include "model_types/AttachmentUploadTask.h"
#include "storage/AttachmentUploadTaskDao.h"
#include "storage_cache/impl/TransferTaskMap.h"

namespace storage_cache_impl {

class AttachmentUploadTaskCache : public AttachmentUploadTaskDao {
 public:
  explicit AttachmentUploadTaskCache(AttachmentUploadTaskDao* attachmentUploadTaskDao);
  ~AttachmentUploadTaskCache() override;
  AttachmentUploadTaskCache(const AttachmentUploadTaskCache&) = delete;
  AttachmentUploadTaskCache& operator=(const AttachmentUploadTaskCache&) = delete;

  void insertOrReplaceAttachmentUploadTask(const AttachmentUploadTask& task) override;
  // The delete reaches the database even when memory holds no such task.
  void deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) override;
  AttachmentUploadTask findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) override;
  // Ascending attachment id.
  QList<AttachmentUploadTask> selectAllAttachmentUploadTasks() override;

  // The tasks by attachment id, loaded first if needed.
  QMap<qint64, AttachmentUploadTask>* map();
  void clear();
  // "AttachmentUploadTaskCache[<count>]", 0 while not loaded.
  QString toString() const;

 private:
  AttachmentUploadTaskDao* m_attachmentUploadTaskDao;
  TransferTaskMap<AttachmentUploadTask> m_map;
};

}  // namespace storage_cache_impl
