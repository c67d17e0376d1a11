#pragma once

#include "protocol/Request.h"

#include <QString>

// Gives a public room a new name.
class RenamePublicRoomRequest : public Request {
 public:
  RenamePublicRoomRequest();
  RenamePublicRoomRequest(int requestId, long long roomId, const QString& roomName);

  long long roomId() const { return m_roomId; }
  const QString& roomName() const { return m_roomName; }

  ArgList toArgs() const override;
  static RenamePublicRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  QString m_roomName;
};
