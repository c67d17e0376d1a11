#include "protocol/UserSessionDeletedEvent.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserSessionDeletedEvent::UserSessionDeletedEvent()
    : NetworkMessage(NetworkMessageType::UserSessionDeletedEvent, true) {}

UserSessionDeletedEvent::UserSessionDeletedEvent(const QByteArray& userSessionIdHash)
    : NetworkMessage(NetworkMessageType::UserSessionDeletedEvent, false), m_userSessionIdHash(userSessionIdHash) {}

ArgList UserSessionDeletedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_userSessionIdHash);
  return args;
}

UserSessionDeletedEvent UserSessionDeletedEvent::fromArgs(const ArgList& args) {
  QByteArray userSessionIdHash;
  if (!args.getByteArray(0, &userSessionIdHash)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSessionDeletedEvent();
  }
  return UserSessionDeletedEvent(userSessionIdHash);
}

QString UserSessionDeletedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UserSessionDeletedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userSessionIdHash"), QString::fromLatin1(m_userSessionIdHash.toHex()));
  return helper.toString();
}
