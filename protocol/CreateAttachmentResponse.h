#pragma once

#include "protocol/Response.h"

#include "model_types/Attachment.h"

// The record of the attachment that a CreateAttachmentRequest created. Its error is always
// NoError: the wire holds an empty error element that readers skip.
class CreateAttachmentResponse : public Response {
 public:
  CreateAttachmentResponse();
  CreateAttachmentResponse(int requestId, const Attachment& attachment);

  // Null when the server sent an empty record.
  const Attachment& attachment() const { return m_attachment; }

  ArgList toArgs() const override;
  // A record that cannot be read makes the null response; an empty one reads as a null
  // attachment inside a non-null response.
  static CreateAttachmentResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  Attachment m_attachment;
};
