#include "protocol/BasicPublicRoomPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicPublicRoomPermissionsResponse::BasicPublicRoomPermissionsResponse()
    : Response(NetworkMessageType::BasicPublicRoomPermissionsResponse) {}

BasicPublicRoomPermissionsResponse::BasicPublicRoomPermissionsResponse(
    int requestId, const RoomPermissions& basicPublicRoomPermissions)
    : Response(NetworkMessageType::BasicPublicRoomPermissionsResponse, requestId, ResponseError()),
      m_basicPublicRoomPermissions(basicPublicRoomPermissions) {}

ArgList BasicPublicRoomPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_basicPublicRoomPermissions.toByteArray());
  return args;
}

BasicPublicRoomPermissionsResponse BasicPublicRoomPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray basicPublicRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions basicPublicRoomPermissions;
  if (reader.hasError() ||
      !RoomPermissions::fromByteArray(basicPublicRoomPermissionsBytes, &basicPublicRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicPublicRoomPermissionsResponse();
  }
  return BasicPublicRoomPermissionsResponse(requestId, basicPublicRoomPermissions);
}

QString BasicPublicRoomPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("BasicPublicRoomPermissionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_basicPublicRoomPermissions.toString()"), m_basicPublicRoomPermissions.toString());
  return helper.toString();
}
