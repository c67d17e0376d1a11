#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// One chunk of an attachment's file, appended by the server at the given offset of its copy.
// Consecutive chunks follow each other without gaps.
class AppendAttachmentChunkRequest : public Request {
 public:
  AppendAttachmentChunkRequest();
  AppendAttachmentChunkRequest(int requestId, qint64 attachmentId, qint64 chunkOffset, const QByteArray& chunkData);

  qint64 attachmentId() const { return m_attachmentId; }
  // Where chunkData starts in the file.
  qint64 chunkOffset() const { return m_chunkOffset; }
  // 1 to 7 MiB as the client sends them.
  const QByteArray& chunkData() const { return m_chunkData; }

  ArgList toArgs() const override;
  static AppendAttachmentChunkRequest fromArgs(const ArgList& args);
  // The number of data bytes, never the bytes.
  QString toString() const override;

 private:
  qint64 m_attachmentId = 0;
  qint64 m_chunkOffset = 0;
  QByteArray m_chunkData;
};
