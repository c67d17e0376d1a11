/*
 * Carries the permissions one user is to have in one room. The user id, the room id and the packed
 * permission set follow the request id in the ArgList. A decoding failure in the set is treated
 * like an unreadable argument: the list is logged and a default-constructed request is returned.
 */
#include "protocol/SetPersonalRoomPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPersonalRoomPermissionsRequest::SetPersonalRoomPermissionsRequest()
    : Request(NetworkMessageType::SetPersonalRoomPermissionsRequest) {}

SetPersonalRoomPermissionsRequest::SetPersonalRoomPermissionsRequest(int requestId, long long userId, long long roomId,
                                                                     const RoomPermissions& personalRoomPermissions)
    : Request(NetworkMessageType::SetPersonalRoomPermissionsRequest, requestId),
      m_userId(userId),
      m_roomId(roomId),
      m_personalRoomPermissions(personalRoomPermissions) {}

ArgList SetPersonalRoomPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  // User id goes before room id. Both are int64, so swapping them on one side only would raise no
  // read error: user 5 in room 8 would silently become user 8 in room 5.
  args.appendInt64(m_userId);
  args.appendInt64(m_roomId);
  args.appendByteArray(m_personalRoomPermissions.toByteArray());
  return args;
}

SetPersonalRoomPermissionsRequest SetPersonalRoomPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long userId = reader.nextInt64();
  const long long roomId = reader.nextInt64();
  const QByteArray personalRoomPermissionsBytes = reader.nextByteArray();
  RoomPermissions personalRoomPermissions;
  // Short-circuiting keeps fromByteArray away from bytes of a failed read. If decoding fails, the
  // local set is abandoned with whatever it holds.
  if (reader.hasError() || !RoomPermissions::fromByteArray(personalRoomPermissionsBytes, &personalRoomPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPersonalRoomPermissionsRequest();
  }
  return SetPersonalRoomPermissionsRequest(requestId, userId, roomId, personalRoomPermissions);
}

QString SetPersonalRoomPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetPersonalRoomPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_personalRoomPermissions.toString()"), m_personalRoomPermissions.toString());
  return helper.toString();
}
