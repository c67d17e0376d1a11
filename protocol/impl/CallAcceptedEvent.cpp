#include "protocol/CallAcceptedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

CallAcceptedEvent::CallAcceptedEvent() : NetworkMessage(NetworkMessageType::CallAcceptedEvent, true) {}

CallAcceptedEvent::CallAcceptedEvent(const QByteArray& callId)
    : NetworkMessage(NetworkMessageType::CallAcceptedEvent, false), m_callId(callId) {}

ArgList CallAcceptedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_callId);
  return args;
}

CallAcceptedEvent CallAcceptedEvent::fromArgs(const ArgList& args) {
  QByteArray callId;
  if (!args.getByteArray(0, &callId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CallAcceptedEvent();
  }
  return CallAcceptedEvent(callId);
}

QString CallAcceptedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("CallAcceptedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_callId"), QString::fromLatin1(m_callId.toHex()));
  return helper.toString();
}
