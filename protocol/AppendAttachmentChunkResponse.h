#pragma once

#include "protocol/AppendAttachmentChunkError.h"
#include "protocol/Response.h"

// The server's result of one AppendAttachmentChunkRequest. The error of the Response base is
// always NoError here and travels as an empty element; the chunk's own result stands beside it.
class AppendAttachmentChunkResponse : public Response {
 public:
  AppendAttachmentChunkResponse();
  AppendAttachmentChunkResponse(int requestId, qint64 attachmentId, const AppendAttachmentChunkError& error);

  qint64 attachmentId() const { return m_attachmentId; }
  // The chunk's result; the base's ResponseError stays reachable as Response::error().
  const AppendAttachmentChunkError& error() const { return m_error; }

  // The error element is written empty, whatever was read.
  ArgList toArgs() const override;
  // The result is optional: without a fourth element it is Ok; a number outside the enumeration is
  // Ok after a critical log line.
  static AppendAttachmentChunkResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  qint64 m_attachmentId = 0;
  AppendAttachmentChunkError m_error = AppendAttachmentChunkError::Ok;
};
