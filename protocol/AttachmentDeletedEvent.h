#pragma once

#include "protocol/NetworkMessage.h"

// Tells every client concerned that an attachment was deleted.
class AttachmentDeletedEvent : public NetworkMessage {
 public:
  AttachmentDeletedEvent();
  explicit AttachmentDeletedEvent(long long attachmentId);

  long long attachmentId() const { return m_attachmentId; }

  ArgList toArgs() const override;
  static AttachmentDeletedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_attachmentId = 0;
};
