#include "protocol/IncomingCallEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

IncomingCallEvent::IncomingCallEvent() : NetworkMessage(NetworkMessageType::IncomingCallEvent, true) {}

IncomingCallEvent::IncomingCallEvent(const QByteArray& callId, long long roomId, long long callerUserId)
    : NetworkMessage(NetworkMessageType::IncomingCallEvent, false),
      m_callId(callId),
      m_roomId(roomId),
      m_callerUserId(callerUserId) {}

ArgList IncomingCallEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_callId);
  args.appendInt64(m_roomId);
  args.appendInt64(m_callerUserId);
  return args;
}

IncomingCallEvent IncomingCallEvent::fromArgs(const ArgList& args) {
  QByteArray callId;
  long long roomId = 0;
  long long callerUserId = 0;
  if (!args.getByteArray(0, &callId) || !args.getInt64(1, &roomId) || !args.getInt64(2, &callerUserId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return IncomingCallEvent();
  }
  return IncomingCallEvent(callId, roomId, callerUserId);
}

QString IncomingCallEvent::toString() const {
  ToStringHelper helper(QStringLiteral("IncomingCallEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_callId"), QString::fromLatin1(m_callId.toHex()));
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_callerUserId"), m_callerUserId);
  return helper.toString();
}
