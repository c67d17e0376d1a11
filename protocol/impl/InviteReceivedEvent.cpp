#include "protocol/InviteReceivedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

InviteReceivedEvent::InviteReceivedEvent() : NetworkMessage(NetworkMessageType::InviteReceivedEvent, true) {}

InviteReceivedEvent::InviteReceivedEvent(long long roomId, long long senderUserId)
    : NetworkMessage(NetworkMessageType::InviteReceivedEvent, false), m_roomId(roomId), m_senderUserId(senderUserId) {}

ArgList InviteReceivedEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_senderUserId);
  return args;
}

InviteReceivedEvent InviteReceivedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const long long roomId = reader.nextInt64();
  const long long senderUserId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return InviteReceivedEvent();
  }
  return InviteReceivedEvent(roomId, senderUserId);
}

QString InviteReceivedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("InviteReceivedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_senderUserId"), m_senderUserId);
  return helper.toString();
}
