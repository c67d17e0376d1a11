#pragma once
#include <QList>
#include <QtGlobal>

class AttachmentUploadTask;

// The upload task of an attachment, keyed by its attachment id.
class AttachmentUploadTaskDao {
 public:
  virtual ~AttachmentUploadTaskDao() {}

  virtual void insertOrReplaceAttachmentUploadTask(const AttachmentUploadTask& task) = 0;
  virtual void deleteAttachmentUploadTaskByAttachmentId(qint64 attachmentId) = 0;
  virtual AttachmentUploadTask findAttachmentUploadTaskByAttachmentId(qint64 attachmentId) = 0;
  virtual QList<AttachmentUploadTask> selectAllAttachmentUploadTasks() = 0;
};
