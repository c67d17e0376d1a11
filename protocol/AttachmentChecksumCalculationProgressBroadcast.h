#pragma once

#include "protocol/NetworkMessage.h"

#include <QtGlobal>

// How many bytes of an attachment's file the uploading client has hashed so far; sent by the
// uploader and passed on by the server to the other clients, which show it as progress.
class AttachmentChecksumCalculationProgressBroadcast : public NetworkMessage {
 public:
  AttachmentChecksumCalculationProgressBroadcast();
  AttachmentChecksumCalculationProgressBroadcast(qint64 attachmentId, qint64 numberOfBytesDone);

  qint64 attachmentId() const { return m_attachmentId; }
  // Bytes of the file hashed so far.
  qint64 numberOfBytesDone() const { return m_numberOfBytesDone; }

  ArgList toArgs() const override;
  static AttachmentChecksumCalculationProgressBroadcast fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  qint64 m_attachmentId = 0;
  qint64 m_numberOfBytesDone = 0;
};
