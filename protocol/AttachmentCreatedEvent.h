#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/Attachment.h"

// Tells every client concerned of a new attachment record. A client that already holds the
// attachment (its own CreateAttachmentResponse may have brought it) ignores the event.
class AttachmentCreatedEvent : public NetworkMessage {
 public:
  AttachmentCreatedEvent();
  explicit AttachmentCreatedEvent(const Attachment& attachment);

  // Never null in an event read from the wire.
  const Attachment& attachment() const { return m_attachment; }

  ArgList toArgs() const override;
  // A record that is missing, unreadable or empty (the null attachment) makes the null event,
  // which the message factory drops: no event hands on a record without an id.
  static AttachmentCreatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  Attachment m_attachment;
};
