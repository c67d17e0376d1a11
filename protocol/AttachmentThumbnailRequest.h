#pragma once

#include "protocol/Request.h"

// Asks for the thumbnail image that the server holds for an attachment; sent only for records
// whose properties say that there is one.
class AttachmentThumbnailRequest : public Request {
 public:
  AttachmentThumbnailRequest();
  AttachmentThumbnailRequest(int requestId, long long attachmentId);

  long long attachmentId() const { return m_attachmentId; }

  ArgList toArgs() const override;
  static AttachmentThumbnailRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
};
