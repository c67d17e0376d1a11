#pragma once

#include "protocol/Request.h"

#include <QtGlobal>

// Asks for up to a number of bytes of an attachment's file from an offset on. The downloader keeps
// several in flight, for consecutive ranges; the last ones may reach past the end of the file.
class AttachmentChunkRequest : public Request {
 public:
  // The length of a list that carries none.
  static constexpr int DefaultDataChunkLength = 1024000;

  AttachmentChunkRequest();
  AttachmentChunkRequest(int requestId, qint64 attachmentId, qint64 dataChunkOffset, int dataChunkLength);

  qint64 attachmentId() const { return m_attachmentId; }
  qint64 dataChunkOffset() const { return m_dataChunkOffset; }
  // 128 KiB to 7 MiB as the client asks.
  int dataChunkLength() const { return m_dataChunkLength; }

  ArgList toArgs() const override;
  // The length is optional: a list of three elements gives DefaultDataChunkLength.
  static AttachmentChunkRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  qint64 m_attachmentId = 0;
  qint64 m_dataChunkOffset = 0;
  int m_dataChunkLength = 0;
};
