#pragma once

#include "protocol/Request.h"

// Asks for the private room of the requesting user and userId.
class CreatePrivateRoomRequest : public Request {
 public:
  CreatePrivateRoomRequest();
  CreatePrivateRoomRequest(int requestId, long long userId);

  long long userId() const { return m_userId; }

  ArgList toArgs() const override;
  static CreatePrivateRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
};
