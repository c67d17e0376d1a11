#include "protocol/SetAutoAddNewUsersToRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetAutoAddNewUsersToRoomRequest::SetAutoAddNewUsersToRoomRequest()
    : Request(NetworkMessageType::SetAutoAddNewUsersToRoomRequest) {}

SetAutoAddNewUsersToRoomRequest::SetAutoAddNewUsersToRoomRequest(int requestId, long long roomId,
                                                                 bool autoAddNewUsersToRoom)
    : Request(NetworkMessageType::SetAutoAddNewUsersToRoomRequest, requestId),
      m_roomId(roomId),
      m_autoAddNewUsersToRoom(autoAddNewUsersToRoom) {}

ArgList SetAutoAddNewUsersToRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendBool(m_autoAddNewUsersToRoom);
  return args;
}

SetAutoAddNewUsersToRoomRequest SetAutoAddNewUsersToRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const bool autoAddNewUsersToRoom = reader.nextBool();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetAutoAddNewUsersToRoomRequest();
  }
  return SetAutoAddNewUsersToRoomRequest(requestId, roomId, autoAddNewUsersToRoom);
}

QString SetAutoAddNewUsersToRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetAutoAddNewUsersToRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_autoAddNewUsersToRoom"), m_autoAddNewUsersToRoom);
  return helper.toString();
}
