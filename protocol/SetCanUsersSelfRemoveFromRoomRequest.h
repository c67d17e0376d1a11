#pragma once

#include "protocol/Request.h"

// Sets whether users may remove themselves from the room; the policy holds for every user of the public room.
// The changed room reaches the clients with the next synchronisation.
class SetCanUsersSelfRemoveFromRoomRequest : public Request {
 public:
  SetCanUsersSelfRemoveFromRoomRequest();
  SetCanUsersSelfRemoveFromRoomRequest(int requestId, long long roomId, bool canUsersSelfRemoveFromRoom);

  long long roomId() const { return m_roomId; }
  bool canUsersSelfRemoveFromRoom() const { return m_canUsersSelfRemoveFromRoom; }

  ArgList toArgs() const override;
  static SetCanUsersSelfRemoveFromRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  bool m_canUsersSelfRemoveFromRoom = false;
};
