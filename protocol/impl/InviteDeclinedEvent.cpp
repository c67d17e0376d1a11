#include "protocol/InviteDeclinedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

InviteDeclinedEvent::InviteDeclinedEvent() : NetworkMessage(NetworkMessageType::InviteDeclinedEvent, true) {}

InviteDeclinedEvent::InviteDeclinedEvent(long long roomId, long long recipientUserId)
    : NetworkMessage(NetworkMessageType::InviteDeclinedEvent, false),
      m_roomId(roomId),
      m_recipientUserId(recipientUserId) {}

ArgList InviteDeclinedEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendInt64(m_recipientUserId);
  return args;
}

InviteDeclinedEvent InviteDeclinedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const long long roomId = reader.nextInt64();
  const long long recipientUserId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return InviteDeclinedEvent();
  }
  return InviteDeclinedEvent(roomId, recipientUserId);
}

QString InviteDeclinedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("InviteDeclinedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_recipientUserId"), m_recipientUserId);
  return helper.toString();
}
