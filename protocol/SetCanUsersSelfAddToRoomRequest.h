#pragma once

#include "protocol/Request.h"

// Sets whether users may add themselves to the room; the policy holds for every user of the public room. The
// changed room reaches the clients with the next synchronisation.
class SetCanUsersSelfAddToRoomRequest : public Request {
 public:
  SetCanUsersSelfAddToRoomRequest();
  SetCanUsersSelfAddToRoomRequest(int requestId, long long roomId, bool canUsersSelfAddToRoom);

  long long roomId() const { return m_roomId; }
  bool canUsersSelfAddToRoom() const { return m_canUsersSelfAddToRoom; }

  ArgList toArgs() const override;
  static SetCanUsersSelfAddToRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  bool m_canUsersSelfAddToRoom = false;
};
