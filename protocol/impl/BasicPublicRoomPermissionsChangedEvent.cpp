#include "protocol/BasicPublicRoomPermissionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicPublicRoomPermissionsChangedEvent::BasicPublicRoomPermissionsChangedEvent()
    : NetworkMessage(NetworkMessageType::BasicPublicRoomPermissionsChangedEvent, true) {}

BasicPublicRoomPermissionsChangedEvent::BasicPublicRoomPermissionsChangedEvent(
    const RoomPermissions& basicPublicRoomPermissions)
    : NetworkMessage(NetworkMessageType::BasicPublicRoomPermissionsChangedEvent, false),
      m_basicPublicRoomPermissions(basicPublicRoomPermissions) {}

ArgList BasicPublicRoomPermissionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_basicPublicRoomPermissions.toByteArray());
  return args;
}

BasicPublicRoomPermissionsChangedEvent BasicPublicRoomPermissionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray basicPublicRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions basicPublicRoomPermissions;
  if (reader.hasError() ||
      !RoomPermissions::fromByteArray(basicPublicRoomPermissionsBytes, &basicPublicRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicPublicRoomPermissionsChangedEvent();
  }
  return BasicPublicRoomPermissionsChangedEvent(basicPublicRoomPermissions);
}

QString BasicPublicRoomPermissionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("BasicPublicRoomPermissionsChangedEvent"));
  helper.append(QStringLiteral("m_basicPublicRoomPermissions.toString()"), m_basicPublicRoomPermissions.toString());
  return helper.toString();
}
