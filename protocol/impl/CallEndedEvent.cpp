#include "protocol/CallEndedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

CallEndedEvent::CallEndedEvent() : NetworkMessage(NetworkMessageType::CallEndedEvent, true) {}

CallEndedEvent::CallEndedEvent(const QByteArray& callId, CallEndReason reason)
    : NetworkMessage(NetworkMessageType::CallEndedEvent, false), m_callId(callId), m_reason(reason) {}

ArgList CallEndedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_callId);
  args.appendInt8(static_cast<signed char>(m_reason.value()));
  return args;
}

CallEndedEvent CallEndedEvent::fromArgs(const ArgList& args) {
  QByteArray callId;
  signed char reason = 0;
  if (!args.getByteArray(0, &callId) || !args.getInt8(1, &reason)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CallEndedEvent();
  }
  return CallEndedEvent(callId, CallEndReason::fromInt(reason));
}

QString CallEndedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("CallEndedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_callId"), QString::fromLatin1(m_callId.toHex()));
  helper.append(QStringLiteral("m_reason"), m_reason.name());
  return helper.toString();
}
