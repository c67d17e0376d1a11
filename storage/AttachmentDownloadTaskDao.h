#pragma once
#include <QList>
#include <QtGlobal>

class AttachmentDownloadTask;

// The download task of an attachment, keyed by its attachment id.
class AttachmentDownloadTaskDao {
 public:
  virtual ~AttachmentDownloadTaskDao() {}

  virtual void insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) = 0;
  virtual void deleteAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) = 0;
  virtual AttachmentDownloadTask findAttachmentDownloadTaskByAttachmentId(qint64 attachmentId) = 0;
  virtual QList<AttachmentDownloadTask> selectAllAttachmentDownloadTasks() = 0;
};
