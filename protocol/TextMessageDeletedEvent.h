#pragma once

#include "protocol/NetworkMessage.h"

// Tells every client concerned that a text message was deleted.
class TextMessageDeletedEvent : public NetworkMessage {
 public:
  TextMessageDeletedEvent();
  explicit TextMessageDeletedEvent(long long textMessageId);

  long long textMessageId() const { return m_textMessageId; }

  ArgList toArgs() const override;
  static TextMessageDeletedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = 0;
};
