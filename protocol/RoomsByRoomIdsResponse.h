#pragma once

#include "protocol/Response.h"

#include "model_types/RoomSet.h"
#include "model_types/UserToRoomRelationSet.h"

// The rooms asked for with the memberships of users in them. The error is not on the wire: a
// response read from it never has one.
class RoomsByRoomIdsResponse : public Response {
 public:
  RoomsByRoomIdsResponse();
  RoomsByRoomIdsResponse(int requestId, const RoomSet& rooms, const UserToRoomRelationSet& userToRoomRelations);

  // The rooms found, ascending by id.
  const RoomSet& rooms() const { return m_rooms; }
  // The memberships of every room in rooms(), ordered by user id, then room id.
  const UserToRoomRelationSet& userToRoomRelations() const { return m_userToRoomRelations; }

  ArgList toArgs() const override;
  // Rooms or memberships that cannot be read make the null response.
  static RoomsByRoomIdsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  RoomSet m_rooms;
  UserToRoomRelationSet m_userToRoomRelations;
};
