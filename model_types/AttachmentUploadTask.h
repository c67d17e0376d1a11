#pragma once
// The client's note that a local file is to be uploaded as an attachment; one per attachment.
// Kept in the local database only; never sent to the server.
#include <QString>
#include <QtGlobal>

#include "model_types/AttachmentUploadTaskState.h"

class AttachmentUploadTask {
 public:
  // The null task: attachment id 0, no path, Active.
  AttachmentUploadTask() = default;
  AttachmentUploadTask(qint64 attachmentId, const QString& filePathName, AttachmentUploadTaskState state);

  bool isNull() const { return m_isNull; }
  qint64 attachmentId() const { return m_attachmentId; }
  // Full path and name of the local file to upload.
  const QString& filePathName() const { return m_filePathName; }
  AttachmentUploadTaskState state() const { return m_state; }

  QString toString() const;

  bool operator==(const AttachmentUploadTask& other) const;
  bool operator!=(const AttachmentUploadTask& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_attachmentId = 0;
  QString m_filePathName;
  AttachmentUploadTaskState m_state = AttachmentUploadTaskState::Active;
};
