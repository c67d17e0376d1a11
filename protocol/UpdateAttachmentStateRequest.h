#pragma once

#include "protocol/Request.h"

#include "model_types/AttachmentState.h"

// Asks the server to move an attachment into a state: checksum calculation started or failed on
// the client, or back to Initial when the user pauses during the calculation.
class UpdateAttachmentStateRequest : public Request {
 public:
  // The null request, with the state Initial.
  UpdateAttachmentStateRequest();
  UpdateAttachmentStateRequest(int requestId, long long attachmentId, const AttachmentState& attachmentState);

  long long attachmentId() const { return m_attachmentId; }
  const AttachmentState& attachmentState() const { return m_attachmentState; }

  ArgList toArgs() const override;
  // A number that is no state reads as Initial, after a critical log line; the request is still
  // read.
  static UpdateAttachmentStateRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
  AttachmentState m_attachmentState = AttachmentState::Initial;
};
