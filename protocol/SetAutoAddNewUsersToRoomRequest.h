#pragma once

#include "protocol/Request.h"

// Sets whether users created later are added to the room; the policy holds for every user of the public room.
// The changed room reaches the clients with the next synchronisation.
class SetAutoAddNewUsersToRoomRequest : public Request {
 public:
  SetAutoAddNewUsersToRoomRequest();
  SetAutoAddNewUsersToRoomRequest(int requestId, long long roomId, bool autoAddNewUsersToRoom);

  long long roomId() const { return m_roomId; }
  bool autoAddNewUsersToRoom() const { return m_autoAddNewUsersToRoom; }

  ArgList toArgs() const override;
  static SetAutoAddNewUsersToRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  bool m_autoAddNewUsersToRoom = false;
};
