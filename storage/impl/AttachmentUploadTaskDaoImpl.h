#pragma once
// The table ATTACHMENT_UPLOAD_TASK: the client's own notes of local files being uploaded as
// attachments, kept so that uploads outlast a restart.
#include "storage/AttachmentUploadTaskDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class AttachmentUploadTaskDaoImpl : public AttachmentUploadTaskDao {
 public:
  // Creates the table when missing; throws DataLayerException.
  explicit AttachmentUploadTaskDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~AttachmentUploadTaskDaoImpl() override;

  AttachmentUploadTaskDaoImpl(const AttachmentUploadTaskDaoImpl&) = delete;
  AttachmentUploadTaskDaoImpl& operator=(const AttachmentUploadTaskDaoImpl&) = delete;

  void insertOrReplaceAttachmentUploadTask(const AttachmentUploadTask& task) override;
  void deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) override;
  AttachmentUploadTask findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) override;
  QList<AttachmentUploadTask> selectAllAttachmentUploadTasks() override;

 private:
  static AttachmentUploadTask fromRow(SQLiteStatementWrapper* statement);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
