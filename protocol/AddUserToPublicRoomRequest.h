#pragma once

#include "protocol/Request.h"

// Adds a user to a public room; the user may be the requesting one.
class AddUserToPublicRoomRequest : public Request {
 public:
  AddUserToPublicRoomRequest();
  AddUserToPublicRoomRequest(int requestId, long long userId, long long roomId);

  long long userId() const { return m_userId; }
  long long roomId() const { return m_roomId; }

  ArgList toArgs() const override;
  static AddUserToPublicRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  long long m_roomId = 0;
};
