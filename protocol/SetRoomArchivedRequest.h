#pragma once

#include "protocol/Request.h"

// Sets whether the room is archived for the user logged in on the connection; every member sets it for
// themselves. The changed membership reaches the clients with the next synchronisation.
class SetRoomArchivedRequest : public Request {
 public:
  SetRoomArchivedRequest();
  SetRoomArchivedRequest(int requestId, long long roomId, bool isRoomArchived);

  long long roomId() const { return m_roomId; }
  bool isRoomArchived() const { return m_isRoomArchived; }

  ArgList toArgs() const override;
  static SetRoomArchivedRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  bool m_isRoomArchived = false;
};
