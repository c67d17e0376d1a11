#pragma once

#include "protocol/Request.h"

#include <QString>

// Asks for a new public room (group chat) of that name.
class CreatePublicRoomRequest : public Request {
 public:
  CreatePublicRoomRequest();
  CreatePublicRoomRequest(int requestId, const QString& roomName);

  const QString& roomName() const { return m_roomName; }

  ArgList toArgs() const override;
  static CreatePublicRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_roomName;
};
