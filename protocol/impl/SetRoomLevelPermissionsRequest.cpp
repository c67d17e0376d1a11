#include "protocol/SetRoomLevelPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetSpecificRoomPermissionsRequest::SetSpecificRoomPermissionsRequest()
    : Request(NetworkMessageType::SetSpecificRoomPermissionsRequest) {}

SetSpecificRoomPermissionsRequest::SetSpecificRoomPermissionsRequest(int requestId, long long roomId,
                                                                     const RoomPermissions& specificRoomPermissions)
    : Request(NetworkMessageType::SetSpecificRoomPermissionsRequest, requestId),
      m_roomId(roomId),
      m_specificRoomPermissions(specificRoomPermissions) {}

ArgList SetSpecificRoomPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendByteArray(m_specificRoomPermissions.toByteArray());
  return args;
}

SetSpecificRoomPermissionsRequest SetSpecificRoomPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const QByteArray specificRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions specificRoomPermissions;
  if (reader.hasError() || !RoomPermissions::fromByteArray(specificRoomPermissionsBytes, &specificRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetSpecificRoomPermissionsRequest();
  }
  return SetSpecificRoomPermissionsRequest(requestId, roomId, specificRoomPermissions);
}

QString SetSpecificRoomPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetSpecificRoomPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_specificRoomPermissions.toString()"), m_specificRoomPermissions.toString());
  return helper.toString();
}
