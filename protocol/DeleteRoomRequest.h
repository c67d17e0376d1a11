#pragma once

#include "protocol/Request.h"

// Deletes a private or public room for good, with its messages and attachments.
class DeleteRoomRequest : public Request {
 public:
  DeleteRoomRequest();
  DeleteRoomRequest(int requestId, long long roomId);

  long long roomId() const { return m_roomId; }

  ArgList toArgs() const override;
  static DeleteRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
};
