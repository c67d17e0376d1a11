#pragma once
// Every download task of the profile in memory in front of its table: loaded whole on first use,
// then every read is answered from memory and every write goes to the database first. A write a
// full disk keeps out of the database memory takes all the same, and while the full disk lasts
// memory takes the writes without trying the database.
#include <QList>
#include <QMap>
#include <QString>

#include "model_types/AttachmentDownloadTask.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage_cache/impl/TransferTaskMap.h"
#include "storage_cache/impl/UnkeptWrites.h"

namespace storage_cache_impl {

class AttachmentDownloadTaskCache : public AttachmentDownloadTaskDao {
 public:
  // Without unkeptWrites every failed write is thrown.
  explicit AttachmentDownloadTaskCache(AttachmentDownloadTaskDao* attachmentDownloadTaskDao,
                                       UnkeptWrites* unkeptWrites = nullptr);
  ~AttachmentDownloadTaskCache() override;
  AttachmentDownloadTaskCache(const AttachmentDownloadTaskCache&) = delete;
  AttachmentDownloadTaskCache& operator=(const AttachmentDownloadTaskCache&) = delete;

  void insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) override;
  // The delete reaches the database even when memory holds no such task.
  void deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) override;
  AttachmentDownloadTask findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) override;
  // Ascending attachment id.
  QList<AttachmentDownloadTask> selectAllAttachmentDownloadTasks() override;

  // The tasks by attachment id, loaded first if needed.
  QMap<qint64, AttachmentDownloadTask>* map();
  // Writes every task memory holds, some of which a full disk may have kept out of the database;
  // one that fails is logged.
  void writeAll();
  void clear();
  // "AttachmentDownloadTaskCache[<count>]", 0 while not loaded.
  QString toString() const;

 private:
  AttachmentDownloadTaskDao* m_attachmentDownloadTaskDao;
  TransferTaskMap<AttachmentDownloadTask> m_map;
  UnkeptWrites* m_unkeptWrites;
};

}  // namespace storage_cache_impl
