/*
 * Tells which user is typing, or has stopped, in which room, and whether this concerns a new text
 * message or the editing of an existing one. The id of the edited message is an optional fourth
 * argument, left out for a new message and filled in again on reading. There is no request id.
 */
#include "protocol/TypingStateBroadcast.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

TypingStateBroadcast::TypingStateBroadcast() : NetworkMessage(NetworkMessageType::TypingStateBroadcast, true) {}

TypingStateBroadcast::TypingStateBroadcast(long long userId, long long roomId, bool isTyping,
                                           long long editingTextMessageId)
    : NetworkMessage(NetworkMessageType::TypingStateBroadcast, false),
      m_userId(userId),
      m_roomId(roomId),
      m_isTyping(isTyping),
      m_editingTextMessageId(editingTextMessageId) {}

ArgList TypingStateBroadcast::toArgs() const {
  ArgList args;
  args.appendInt64(m_userId);
  args.appendInt64(m_roomId);
  args.appendBool(m_isTyping);
  // NewTextMessageId stands for "no message is being edited" and is expressed by a list of three
  // arguments; another id makes it four.
  if (m_editingTextMessageId != NewTextMessageId) {
    args.appendInt64(m_editingTextMessageId);
  }
  return args;
}

TypingStateBroadcast TypingStateBroadcast::fromArgs(const ArgList& args) {
  long long userId = 0;
  long long roomId = 0;
  bool isTyping = false;
  // This start value must be the same constant that toArgs leaves out, otherwise a three-argument
  // list would not read back as it was sent.
  long long editingTextMessageId = NewTextMessageId;
  // Three arguments are enough. The size test guards the fourth read, so a shorter list is
  // accepted, but a fourth argument that is present and unreadable rejects the whole broadcast.
  if (!args.getInt64(0, &userId) || !args.getInt64(1, &roomId) || !args.getBool(2, &isTyping) ||
      (args.size() >= 4 && !args.getInt64(3, &editingTextMessageId))) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TypingStateBroadcast();
  }
  return TypingStateBroadcast(userId, roomId, isTyping, editingTextMessageId);
}

QString TypingStateBroadcast::toString() const {
  ToStringHelper helper(QStringLiteral("TypingStateBroadcast"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_isTyping"), m_isTyping);
  helper.append(QStringLiteral("m_editingTextMessageId"), m_editingTextMessageId);
  return helper.toString();
}
