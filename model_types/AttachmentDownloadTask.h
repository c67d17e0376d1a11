#pragma once
// The client's note of the local file into which an attachment is to be, or has been, downloaded;
// one per attachment. A Completed task tells that the file is on disk.
// Kept in the local database only; never sent to the server.
#include <QString>
#include <QtGlobal>

#include "model_types/AttachmentDownloadTaskState.h"

class AttachmentDownloadTask {
 public:
  // The null task: attachment id 0, no path, Active.
  AttachmentDownloadTask() = default;
  AttachmentDownloadTask(qint64 attachmentId, const QString& filePathName,
                         AttachmentDownloadTaskState state);

  bool isNull() const { return m_isNull; }
  qint64 attachmentId() const { return m_attachmentId; }
  // Full path and name of the download's destination.
  const QString& filePathName() const { return m_filePathName; }
  AttachmentDownloadTaskState state() const { return m_state; }

  QString toString() const;

  bool operator==(const AttachmentDownloadTask& other) const;
  bool operator!=(const AttachmentDownloadTask& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_attachmentId = 0;
  QString m_filePathName;
  AttachmentDownloadTaskState m_state = AttachmentDownloadTaskState::Active;
};
