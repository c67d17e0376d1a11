#include "protocol/SetCanUsersSelfAddToRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetCanUsersSelfAddToRoomRequest::SetCanUsersSelfAddToRoomRequest()
    : Request(NetworkMessageType::SetCanUsersSelfAddToRoomRequest) {}

SetCanUsersSelfAddToRoomRequest::SetCanUsersSelfAddToRoomRequest(int requestId, long long roomId,
                                                                 bool canUsersSelfAddToRoom)
    : Request(NetworkMessageType::SetCanUsersSelfAddToRoomRequest, requestId),
      m_roomId(roomId),
      m_canUsersSelfAddToRoom(canUsersSelfAddToRoom) {}

ArgList SetCanUsersSelfAddToRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendBool(m_canUsersSelfAddToRoom);
  return args;
}

SetCanUsersSelfAddToRoomRequest SetCanUsersSelfAddToRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const bool canUsersSelfAddToRoom = reader.nextBool();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetCanUsersSelfAddToRoomRequest();
  }
  return SetCanUsersSelfAddToRoomRequest(requestId, roomId, canUsersSelfAddToRoom);
}

QString SetCanUsersSelfAddToRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetCanUsersSelfAddToRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_canUsersSelfAddToRoom"), m_canUsersSelfAddToRoom);
  return helper.toString();
}
