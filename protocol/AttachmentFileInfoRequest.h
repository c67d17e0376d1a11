#pragma once

#include "protocol/Request.h"

// Asks how much of an attachment's file the server already holds, so that an interrupted upload
// resumes where the server's copy ends.
class AttachmentFileInfoRequest : public Request {
 public:
  AttachmentFileInfoRequest();
  AttachmentFileInfoRequest(int requestId, long long attachmentId);

  long long attachmentId() const { return m_attachmentId; }

  ArgList toArgs() const override;
  static AttachmentFileInfoRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
};
