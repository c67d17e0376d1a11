#pragma once

#include "protocol/Request.h"

// Removes a user from a public room; removing oneself is leaving the room.
class RemoveUserFromPublicRoomRequest : public Request {
 public:
  RemoveUserFromPublicRoomRequest();
  RemoveUserFromPublicRoomRequest(int requestId, long long userId, long long roomId);

  long long userId() const { return m_userId; }
  long long roomId() const { return m_roomId; }

  ArgList toArgs() const override;
  static RemoveUserFromPublicRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  long long m_roomId = 0;
};
