#pragma once

#include "protocol/NetworkMessage.h"

#include <QtGlobal>

// How many bytes of an attachment's file the server has received; the client shows it as the
// upload's progress. Only the server builds it.
class AttachmentUploadProgressEvent : public NetworkMessage {
 public:
  AttachmentUploadProgressEvent();
  AttachmentUploadProgressEvent(qint64 attachmentId, qint64 numberOfBytesDone);

  qint64 attachmentId() const { return m_attachmentId; }
  // Bytes of the file that the server holds.
  qint64 numberOfBytesDone() const { return m_numberOfBytesDone; }

  ArgList toArgs() const override;
  static AttachmentUploadProgressEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  qint64 m_attachmentId = 0;
  qint64 m_numberOfBytesDone = 0;
};
