#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/TextMessage.h"

// Tells every client concerned of a changed text message, with the whole message after the change.
class TextMessageUpdatedEvent : public NetworkMessage {
 public:
  TextMessageUpdatedEvent();
  explicit TextMessageUpdatedEvent(const TextMessage& textMessage);

  // The whole message: id, author, room, parent, type, markup, text, properties and both times.
  const TextMessage& textMessage() const { return m_textMessage; }

  // The record, then a second element that is always empty.
  ArgList toArgs() const override;
  // Reads the first element only; a missing or unreadable record makes the null event. An empty
  // record gives an event that holds the null message.
  static TextMessageUpdatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  TextMessage m_textMessage;
};
