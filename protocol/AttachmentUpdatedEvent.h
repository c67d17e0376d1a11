#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/Attachment.h"

// Tells every client concerned of a change of an attachment record, carrying the whole record
// after the change; its state changes drive the uploader.
class AttachmentUpdatedEvent : public NetworkMessage {
 public:
  AttachmentUpdatedEvent();
  explicit AttachmentUpdatedEvent(const Attachment& attachment);

  // Never null in an event read from the wire.
  const Attachment& attachment() const { return m_attachment; }

  ArgList toArgs() const override;
  // A record that is missing, unreadable or empty (the null attachment) makes the null event,
  // which the message factory drops: no event hands on a record without an id.
  static AttachmentUpdatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  Attachment m_attachment;
};
