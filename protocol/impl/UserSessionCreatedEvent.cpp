#include "protocol/UserSessionCreatedEvent.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/UserSessionInfoSerializer.h"

using protocol_impl::UserSessionInfoSerializer;

UserSessionCreatedEvent::UserSessionCreatedEvent()
    : NetworkMessage(NetworkMessageType::UserSessionCreatedEvent, true) {}

UserSessionCreatedEvent::UserSessionCreatedEvent(const UserSessionInfo& userSessionInfo)
    : NetworkMessage(NetworkMessageType::UserSessionCreatedEvent, false), m_userSessionInfo(userSessionInfo) {}

ArgList UserSessionCreatedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(UserSessionInfoSerializer::toByteArray(m_userSessionInfo));
  return args;
}

UserSessionCreatedEvent UserSessionCreatedEvent::fromArgs(const ArgList& args) {
  QByteArray infoBytes;
  UserSessionInfo userSessionInfo;
  if (!args.getByteArray(0, &infoBytes) || !UserSessionInfoSerializer::fromByteArray(infoBytes, &userSessionInfo)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSessionCreatedEvent();
  }
  return UserSessionCreatedEvent(userSessionInfo);
}

QString UserSessionCreatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UserSessionCreatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userSessionInfo.toString()"), m_userSessionInfo.toString());
  return helper.toString();
}
