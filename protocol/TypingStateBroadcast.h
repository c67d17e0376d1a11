#pragma once

#include "protocol/NetworkMessage.h"

// Tells the members of a room that a user types there, or has stopped; sent again every few seconds while the
// user types. editingTextMessageId is the message being edited, or -1 for a new one (then it is not written).
class TypingStateBroadcast : public NetworkMessage {
 public:
  TypingStateBroadcast();
  TypingStateBroadcast(long long userId, long long roomId, bool isTyping, long long editingTextMessageId);

  long long userId() const { return m_userId; }
  long long roomId() const { return m_roomId; }
  bool isTyping() const { return m_isTyping; }
  long long editingTextMessageId() const { return m_editingTextMessageId; }

  // editingTextMessageId while the user writes a new message.
  static constexpr long long NewTextMessageId = -1;

  ArgList toArgs() const override;
  static TypingStateBroadcast fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  long long m_roomId = 0;
  bool m_isTyping = false;
  long long m_editingTextMessageId = 0;
};
