#pragma once

#include "protocol/Response.h"

// How much of an attachment's file the server holds. The error is not on the wire: a response
// read from it never has one.
class AttachmentFileInfoResponse : public Response {
 public:
  AttachmentFileInfoResponse();
  AttachmentFileInfoResponse(int requestId, long long attachmentId, bool isFileExistOnServer,
                             long long uploadedPartSize);

  long long attachmentId() const { return m_attachmentId; }
  // The server holds a partial or whole copy of the file.
  bool isFileExistOnServer() const { return m_isFileExistOnServer; }
  // The number of bytes the server holds, as the server sent it: use resumeOffset() to place the
  // upload's reader.
  long long uploadedPartSize() const { return m_uploadedPartSize; }

  // Where the upload of a file of fileSize bytes continues: the uploaded part size when the file
  // exists on the server and that size lies within [0, fileSize], else 0, so that the upload starts
  // over. A size outside the file is logged at the critical level.
  long long resumeOffset(long long fileSize) const;

  // Four elements: request id, attachment id, the flag, the size.
  ArgList toArgs() const override;
  static AttachmentFileInfoResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
  bool m_isFileExistOnServer = false;
  long long m_uploadedPartSize = 0;
};
