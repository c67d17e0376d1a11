#include "protocol/InviteAcceptedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

InviteAcceptedEvent::InviteAcceptedEvent() : NetworkMessage(NetworkMessageType::InviteAcceptedEvent, true) {}

InviteAcceptedEvent::InviteAcceptedEvent(long long roomId, long long recipientUserId)
    : NetworkMessage(NetworkMessageType::InviteAcceptedEvent, false),
      m_roomId(roomId),
      m_recipientUserId(recipientUserId) {}

ArgList InviteAcceptedEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_recipientUserId);
  return args;
}

InviteAcceptedEvent InviteAcceptedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const long long roomId = reader.nextInt64();
  const long long recipientUserId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return InviteAcceptedEvent();
  }
  return InviteAcceptedEvent(roomId, recipientUserId);
}

QString InviteAcceptedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("InviteAcceptedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_recipientUserId"), m_recipientUserId);
  return helper.toString();
}
