#pragma once

#include "protocol/Request.h"

// Sets whether the room is pinned for the user logged in on the connection; every member sets it for themselves.
// The changed membership reaches the clients with the next synchronisation.
class SetRoomPinnedRequest : public Request {
 public:
  SetRoomPinnedRequest();
  SetRoomPinnedRequest(int requestId, long long roomId, bool isRoomPinned);

  long long roomId() const { return m_roomId; }
  bool isRoomPinned() const { return m_isRoomPinned; }

  ArgList toArgs() const override;
  static SetRoomPinnedRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  bool m_isRoomPinned = false;
};
