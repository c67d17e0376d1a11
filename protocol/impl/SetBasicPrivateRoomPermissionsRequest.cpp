#include "protocol/SetBasicPrivateRoomPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetBasicPrivateRoomPermissionsRequest::SetBasicPrivateRoomPermissionsRequest()
    : Request(NetworkMessageType::SetBasicPrivateRoomPermissionsRequest) {}

SetBasicPrivateRoomPermissionsRequest::SetBasicPrivateRoomPermissionsRequest(
    int requestId, const RoomPermissions& basicPrivateRoomPermissions)
    : Request(NetworkMessageType::SetBasicPrivateRoomPermissionsRequest, requestId),
      m_basicPrivateRoomPermissions(basicPrivateRoomPermissions) {}

ArgList SetBasicPrivateRoomPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_basicPrivateRoomPermissions.toByteArray());
  return args;
}

SetBasicPrivateRoomPermissionsRequest SetBasicPrivateRoomPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray basicPrivateRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions basicPrivateRoomPermissions;
  if (reader.hasError() ||
      !RoomPermissions::fromByteArray(basicPrivateRoomPermissionsBytes, &basicPrivateRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetBasicPrivateRoomPermissionsRequest();
  }
  return SetBasicPrivateRoomPermissionsRequest(requestId, basicPrivateRoomPermissions);
}

QString SetBasicPrivateRoomPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetBasicPrivateRoomPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_basicPrivateRoomPermissions.toString()"), m_basicPrivateRoomPermissions.toString());
  return helper.toString();
}
