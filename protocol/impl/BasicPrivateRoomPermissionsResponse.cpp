#include "protocol/BasicPrivateRoomPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicPrivateRoomPermissionsResponse::BasicPrivateRoomPermissionsResponse()
    : Response(NetworkMessageType::BasicPrivateRoomPermissionsResponse) {}

BasicPrivateRoomPermissionsResponse::BasicPrivateRoomPermissionsResponse(
    int requestId, const RoomPermissions& basicPrivateRoomPermissions)
    : Response(NetworkMessageType::BasicPrivateRoomPermissionsResponse, requestId, ResponseError()),
      m_basicPrivateRoomPermissions(basicPrivateRoomPermissions) {}

ArgList BasicPrivateRoomPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_basicPrivateRoomPermissions.toByteArray());
  return args;
}

BasicPrivateRoomPermissionsResponse BasicPrivateRoomPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray basicPrivateRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions basicPrivateRoomPermissions;
  if (reader.hasError() ||
      !RoomPermissions::fromByteArray(basicPrivateRoomPermissionsBytes, &basicPrivateRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicPrivateRoomPermissionsResponse();
  }
  return BasicPrivateRoomPermissionsResponse(requestId, basicPrivateRoomPermissions);
}

QString BasicPrivateRoomPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("BasicPrivateRoomPermissionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_basicPrivateRoomPermissions.toString()"), m_basicPrivateRoomPermissions.toString());
  return helper.toString();
}
