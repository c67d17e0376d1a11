#pragma once

#include "protocol/Request.h"

// Grants or takes away the moderator role of a member of a public room. Unlike the add and remove requests, the
// room comes before the user.
class SetPublicRoomModeratorRequest : public Request {
 public:
  SetPublicRoomModeratorRequest();
  SetPublicRoomModeratorRequest(int requestId, long long roomId, long long targetUserId, bool isModerator);

  long long roomId() const { return m_roomId; }
  long long targetUserId() const { return m_targetUserId; }
  bool isModerator() const { return m_isModerator; }

  ArgList toArgs() const override;
  static SetPublicRoomModeratorRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_targetUserId = 0;
  bool m_isModerator = false;
};
