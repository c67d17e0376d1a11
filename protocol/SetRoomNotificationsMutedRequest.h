#pragma once

#include "protocol/Request.h"

// Sets whether the room's notifications are muted for the user logged in on the connection; every member sets it
// for themselves. The changed membership reaches the clients with the next synchronisation.
class SetRoomNotificationsMutedRequest : public Request {
 public:
  SetRoomNotificationsMutedRequest();
  SetRoomNotificationsMutedRequest(int requestId, long long roomId, bool isRoomNotificationsMuted);

  long long roomId() const { return m_roomId; }
  bool isRoomNotificationsMuted() const { return m_isRoomNotificationsMuted; }

  ArgList toArgs() const override;
  static SetRoomNotificationsMutedRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  bool m_isRoomNotificationsMuted = false;
};
