/*
 * Converts the request to add one user to one public room to three elements and back: request id,
 * user id, room id. The reader has no positions to go by, only the order of its calls, which must
 * stay that of toArgs().
 */
#include "protocol/AddUserToPublicRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AddUserToPublicRoomRequest::AddUserToPublicRoomRequest() : Request(NetworkMessageType::AddUserToPublicRoomRequest) {}

AddUserToPublicRoomRequest::AddUserToPublicRoomRequest(int requestId, long long userId, long long roomId)
    : Request(NetworkMessageType::AddUserToPublicRoomRequest, requestId), m_userId(userId), m_roomId(roomId) {}

ArgList AddUserToPublicRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendInt64(m_roomId);
  return args;
}

AddUserToPublicRoomRequest AddUserToPublicRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  // The user id comes before the room id. Both are Int64, so swapping these two lines would raise
  // no read error and would silently exchange user and room.
  const long long userId = reader.nextInt64();
  const long long roomId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AddUserToPublicRoomRequest();
  }
  return AddUserToPublicRoomRequest(requestId, userId, roomId);
}

QString AddUserToPublicRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AddUserToPublicRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}
