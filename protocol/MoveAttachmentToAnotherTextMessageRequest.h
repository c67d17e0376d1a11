#pragma once

#include "protocol/Request.h"

// Moves an attachment into another text message; the server decides whether the move is allowed,
// and every client learns of it from the server's AttachmentUpdatedEvent.
class MoveAttachmentToAnotherTextMessageRequest : public Request {
 public:
  MoveAttachmentToAnotherTextMessageRequest();
  MoveAttachmentToAnotherTextMessageRequest(int requestId, long long attachmentIdToBeMoved,
                                            long long textMessageIdToMoveInto);

  long long attachmentIdToBeMoved() const { return m_attachmentIdToBeMoved; }
  long long textMessageIdToMoveInto() const { return m_textMessageIdToMoveInto; }

  ArgList toArgs() const override;
  static MoveAttachmentToAnotherTextMessageRequest fromArgs(const ArgList& args);
  // Without the request id.
  QString toString() const override;

 private:
  long long m_attachmentIdToBeMoved = 0;
  long long m_textMessageIdToMoveInto = 0;
};
