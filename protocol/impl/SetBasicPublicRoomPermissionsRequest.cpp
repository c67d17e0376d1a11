#include "protocol/SetBasicPublicRoomPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetBasicPublicRoomPermissionsRequest::SetBasicPublicRoomPermissionsRequest()
    : Request(NetworkMessageType::SetBasicPublicRoomPermissionsRequest) {}

SetBasicPublicRoomPermissionsRequest::SetBasicPublicRoomPermissionsRequest(
    int requestId, const RoomPermissions& basicPublicRoomPermissions)
    : Request(NetworkMessageType::SetBasicPublicRoomPermissionsRequest, requestId),
      m_basicPublicRoomPermissions(basicPublicRoomPermissions) {}

ArgList SetBasicPublicRoomPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_basicPublicRoomPermissions.toByteArray());
  return args;
}

SetBasicPublicRoomPermissionsRequest SetBasicPublicRoomPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray basicPublicRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions basicPublicRoomPermissions;
  if (reader.hasError() ||
      !RoomPermissions::fromByteArray(basicPublicRoomPermissionsBytes, &basicPublicRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetBasicPublicRoomPermissionsRequest();
  }
  return SetBasicPublicRoomPermissionsRequest(requestId, basicPublicRoomPermissions);
}

QString SetBasicPublicRoomPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetBasicPublicRoomPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_basicPublicRoomPermissions.toString()"), m_basicPublicRoomPermissions.toString());
  return helper.toString();
}
