#pragma once

#include "protocol/Response.h"

#include <QByteArray>
#include <QtGlobal>

// The bytes of one range of an attachment's file, or an error.
class AttachmentChunkResponse : public Response {
 public:
  // Where the data of a response may go in a partially downloaded file.
  enum class Placement {
    // It starts where the written part ends and stays within the file: append it.
    ContinuesFile,
    // It starts elsewhere: drop it, the range is asked for again after the next restart.
    DoesNotContinueFile,
    // It would end past the file's size: never write it; the download fails.
    PastEndOfFile,
  };

  AttachmentChunkResponse();
  AttachmentChunkResponse(int requestId, const ResponseError& error, qint64 attachmentId, qint64 offset,
                          QByteArray data);

  qint64 attachmentId() const { return m_attachmentId; }
  // Where data starts in the file; never negative in a response read from the wire.
  qint64 offset() const { return m_offset; }
  const QByteArray& data() const { return m_data; }

  // Checks the server's offset and length against the downloader's own numbers before anything is
  // written: writtenSize bytes of a file of fileSize bytes are on disk. Every answer but
  // ContinuesFile is logged at the critical level.
  Placement placementIn(qint64 writtenSize, qint64 fileSize) const;

  ArgList toArgs() const override;
  // A negative offset makes the null response: no file has a byte before its first.
  static AttachmentChunkResponse fromArgs(const ArgList& args);
  // The number of data bytes, never the bytes.
  QString toString() const override;

 private:
  qint64 m_attachmentId = 0;
  qint64 m_offset = 0;
  QByteArray m_data;
};
