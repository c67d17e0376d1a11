#include "protocol/BasicPrivateRoomPermissionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicPrivateRoomPermissionsChangedEvent::BasicPrivateRoomPermissionsChangedEvent()
    : NetworkMessage(NetworkMessageType::BasicPrivateRoomPermissionsChangedEvent, true) {}

BasicPrivateRoomPermissionsChangedEvent::BasicPrivateRoomPermissionsChangedEvent(
    const RoomPermissions& basicPrivateRoomPermissions)
    : NetworkMessage(NetworkMessageType::BasicPrivateRoomPermissionsChangedEvent, false),
      m_basicPrivateRoomPermissions(basicPrivateRoomPermissions) {}

ArgList BasicPrivateRoomPermissionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_basicPrivateRoomPermissions.toByteArray());
  return args;
}

BasicPrivateRoomPermissionsChangedEvent BasicPrivateRoomPermissionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray basicPrivateRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions basicPrivateRoomPermissions;
  if (reader.hasError() ||
      !RoomPermissions::fromByteArray(basicPrivateRoomPermissionsBytes, &basicPrivateRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicPrivateRoomPermissionsChangedEvent();
  }
  return BasicPrivateRoomPermissionsChangedEvent(basicPrivateRoomPermissions);
}

QString BasicPrivateRoomPermissionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("BasicPrivateRoomPermissionsChangedEvent"));
  helper.append(QStringLiteral("m_basicPrivateRoomPermissions.toString()"), m_basicPrivateRoomPermissions.toString());
  return helper.toString();
}
