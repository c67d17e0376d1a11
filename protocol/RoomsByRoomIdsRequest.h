#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Fetches rooms with their memberships by id, during the synchronisation of users and rooms.
class RoomsByRoomIdsRequest : public Request {
 public:
  RoomsByRoomIdsRequest();
  RoomsByRoomIdsRequest(int requestId, const FlatSet<long long>& roomIds);

  // Ascending, without repeats; the controller asks for at most 100 at a time.
  const FlatSet<long long>& roomIds() const { return m_roomIds; }

  ArgList toArgs() const override;
  // The ids are sorted and their repeats dropped.
  static RoomsByRoomIdsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  FlatSet<long long> m_roomIds;
};
