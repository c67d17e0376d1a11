/*
 * Carries the choice whether users may remove themselves from a given room. toArgs writes request
 * id, room id and flag by position, without field names, and fromArgs must take them back in that
 * same order. Arguments that cannot be read produce a critical log line and a default-constructed
 * request instead of a partly filled one.
 */
#include "protocol/SetCanUsersSelfRemoveFromRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetCanUsersSelfRemoveFromRoomRequest::SetCanUsersSelfRemoveFromRoomRequest()
    : Request(NetworkMessageType::SetCanUsersSelfRemoveFromRoomRequest) {}

SetCanUsersSelfRemoveFromRoomRequest::SetCanUsersSelfRemoveFromRoomRequest(int requestId, long long roomId,
                                                                           bool canUsersSelfRemoveFromRoom)
    : Request(NetworkMessageType::SetCanUsersSelfRemoveFromRoomRequest, requestId),
      m_roomId(roomId),
      m_canUsersSelfRemoveFromRoom(canUsersSelfRemoveFromRoom) {}

ArgList SetCanUsersSelfRemoveFromRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  // The room id goes out as 64 bits while the request id before it takes 32, so the two append
  // calls cannot trade places without the same change in fromArgs.
  args.appendInt64(m_roomId);
  args.appendBool(m_canUsersSelfRemoveFromRoom);
  return args;
}

SetCanUsersSelfRemoveFromRoomRequest SetCanUsersSelfRemoveFromRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const bool canUsersSelfRemoveFromRoom = reader.nextBool();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetCanUsersSelfRemoveFromRoomRequest();
  }
  return SetCanUsersSelfRemoveFromRoomRequest(requestId, roomId, canUsersSelfRemoveFromRoom);
}

QString SetCanUsersSelfRemoveFromRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetCanUsersSelfRemoveFromRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_canUsersSelfRemoveFromRoom"), m_canUsersSelfRemoveFromRoom);
  return helper.toString();
}
