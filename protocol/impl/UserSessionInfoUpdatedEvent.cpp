/*
 * Carries one session record as an argument list with a single element: UserSessionInfoSerializer
 * flattens the record to bytes, and those bytes go in at index 0. fromArgs undoes both layers and
 * answers a failure in either with the default-built event, whose base is constructed with the
 * flag true, so a failed parse shows in isNull() and in the log, not as an exception.
 */
#include "protocol/UserSessionInfoUpdatedEvent.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/UserSessionInfoSerializer.h"

using protocol_impl::UserSessionInfoSerializer;

UserSessionInfoUpdatedEvent::UserSessionInfoUpdatedEvent()
    : NetworkMessage(NetworkMessageType::UserSessionInfoUpdatedEvent, true) {}

UserSessionInfoUpdatedEvent::UserSessionInfoUpdatedEvent(const UserSessionInfo& userSessionInfo)
    : NetworkMessage(NetworkMessageType::UserSessionInfoUpdatedEvent, false), m_userSessionInfo(userSessionInfo) {}

ArgList UserSessionInfoUpdatedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(UserSessionInfoSerializer::toByteArray(m_userSessionInfo));
  return args;
}

UserSessionInfoUpdatedEvent UserSessionInfoUpdatedEvent::fromArgs(const ArgList& args) {
  QByteArray infoBytes;
  UserSessionInfo userSessionInfo;
  // The || chain stops at the first failure, so the serializer sees infoBytes only after they were
  // really read from the list.
  if (!args.getByteArray(0, &infoBytes) || !UserSessionInfoSerializer::fromByteArray(infoBytes, &userSessionInfo)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSessionInfoUpdatedEvent();
  }
  return UserSessionInfoUpdatedEvent(userSessionInfo);
}

QString UserSessionInfoUpdatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UserSessionInfoUpdatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userSessionInfo.toString()"), m_userSessionInfo.toString());
  return helper.toString();
}
