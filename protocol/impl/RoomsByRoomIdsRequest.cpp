#include "protocol/RoomsByRoomIdsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RoomsByRoomIdsRequest::RoomsByRoomIdsRequest() : Request(NetworkMessageType::RoomsByRoomIdsRequest) {}

RoomsByRoomIdsRequest::RoomsByRoomIdsRequest(int requestId, const FlatSet<long long>& roomIds)
    : Request(NetworkMessageType::RoomsByRoomIdsRequest, requestId), m_roomIds(roomIds) {}

ArgList RoomsByRoomIdsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64List(m_roomIds);
  return args;
}

RoomsByRoomIdsRequest RoomsByRoomIdsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QList<long long> roomIdsValue = reader.nextInt64List();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RoomsByRoomIdsRequest();
  }
  return RoomsByRoomIdsRequest(requestId, FlatSet<long long>(roomIdsValue));
}

QString RoomsByRoomIdsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("RoomsByRoomIdsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomIds"), m_roomIds);
  return helper.toString();
}
