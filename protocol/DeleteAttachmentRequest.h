#pragma once

#include "protocol/Request.h"

// Deletes an attachment for all users; every client learns of it from the server's
// AttachmentDeletedEvent.
class DeleteAttachmentRequest : public Request {
 public:
  DeleteAttachmentRequest();
  DeleteAttachmentRequest(int requestId, long long attachmentId);

  long long attachmentId() const { return m_attachmentId; }

  ArgList toArgs() const override;
  static DeleteAttachmentRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
};
