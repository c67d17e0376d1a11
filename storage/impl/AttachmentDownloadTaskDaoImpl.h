#pragma once
// The table ATTACHMENT_DOWNLOAD_TASK: the client's own notes of local files into which
// attachments are being downloaded, kept so that downloads outlast a restart.
#include "storage/AttachmentDownloadTaskDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class AttachmentDownloadTaskDaoImpl : public AttachmentDownloadTaskDao {
 public:
  // Creates the table when missing; throws DataLayerException.
  explicit AttachmentDownloadTaskDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~AttachmentDownloadTaskDaoImpl() override;

  AttachmentDownloadTaskDaoImpl(const AttachmentDownloadTaskDaoImpl&) = delete;
  AttachmentDownloadTaskDaoImpl& operator=(const AttachmentDownloadTaskDaoImpl&) = delete;

  void insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) override;
  void deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) override;
  AttachmentDownloadTask findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) override;
  QList<AttachmentDownloadTask> selectAllAttachmentDownloadTasks() override;

 private:
  static AttachmentDownloadTask fromRow(SQLiteStatementWrapper* statement);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
