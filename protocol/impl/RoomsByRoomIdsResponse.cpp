#include "protocol/RoomsByRoomIdsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/NetworkMessageUtil.h"
#include "protocol/impl/RoomSerializer.h"

#include <QDebug>

using protocol_impl::NetworkMessageUtil;
using protocol_impl::RoomSerializer;

RoomsByRoomIdsResponse::RoomsByRoomIdsResponse() : Response(NetworkMessageType::RoomsByRoomIdsResponse) {}

RoomsByRoomIdsResponse::RoomsByRoomIdsResponse(int requestId, const RoomSet& rooms,
                                               const UserToRoomRelationSet& userToRoomRelations)
    : Response(NetworkMessageType::RoomsByRoomIdsResponse, requestId, ResponseError()),
      m_rooms(rooms),
      m_userToRoomRelations(userToRoomRelations) {}

ArgList RoomsByRoomIdsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(RoomSerializer::toByteArray(m_rooms));
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_userToRoomRelations.list()));
  return args;
}

RoomsByRoomIdsResponse RoomsByRoomIdsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray roomsBytes = reader.nextByteArray();
  const QByteArray relationsBytes = reader.nextByteArray();
  RoomSet rooms;
  QList<UserToRoomRelation> relations;
  if (reader.hasError() || !RoomSerializer::fromByteArray(roomsBytes, &rooms) ||
      !NetworkMessageUtil::fromByteArray(relationsBytes, &relations)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RoomsByRoomIdsResponse();
  }
  return RoomsByRoomIdsResponse(requestId, rooms, UserToRoomRelationSet(relations));
}

QString RoomsByRoomIdsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("RoomsByRoomIdsResponse"), Response::toString());
  helper.append(QStringLiteral("m_rooms.toString()"), m_rooms.toString());
  helper.append(QStringLiteral("m_userToRoomRelations.toString()"), m_userToRoomRelations.toString());
  return helper.toString();
}
