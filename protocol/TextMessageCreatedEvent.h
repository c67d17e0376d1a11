#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/TextMessage.h"

// Tells every client concerned, the author's own included, of a new text message: the only way a
// posted message enters the local data.
class TextMessageCreatedEvent : public NetworkMessage {
 public:
  TextMessageCreatedEvent();
  explicit TextMessageCreatedEvent(const TextMessage& textMessage);

  // The whole message: id, author, room, parent, type, markup, text, properties and both times.
  const TextMessage& textMessage() const { return m_textMessage; }

  // The record, then a second element that is always empty.
  ArgList toArgs() const override;
  // Reads the first element only. A record that is missing, unreadable or empty (the null
  // message) makes the null event, which the message factory drops: a created event never
  // hands on a null message.
  static TextMessageCreatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  TextMessage m_textMessage;
};
