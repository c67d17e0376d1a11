#pragma once

#include "protocol/Request.h"

#include <QString>

// Asks for a new public room with the users of an existing one, under a new name; messages are not copied.
class ClonePublicRoomRequest : public Request {
 public:
  ClonePublicRoomRequest();
  ClonePublicRoomRequest(int requestId, long long roomIdToBeCloned, const QString& clonedRoomName);

  long long roomIdToBeCloned() const { return m_roomIdToBeCloned; }
  const QString& clonedRoomName() const { return m_clonedRoomName; }

  ArgList toArgs() const override;
  static ClonePublicRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomIdToBeCloned = 0;
  QString m_clonedRoomName;
};
