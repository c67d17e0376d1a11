#pragma once

#include "protocol/Request.h"

// Fetches the newest messages of a room, with their attachments: the controller asks it for each
// local room that holds no message yet.
class LatestTextMessagesInRoomRequest : public Request {
 public:
  LatestTextMessagesInRoomRequest();
  LatestTextMessagesInRoomRequest(int requestId, long long roomId, long long greaterThanTextMessageId,
                                  int maxTextMessagesLimit);

  long long roomId() const { return m_roomId; }
  // Only messages with a greater id; the controller sends 0.
  long long greaterThanTextMessageId() const { return m_greaterThanTextMessageId; }
  // The newest this many; the controller sends 50.
  int maxTextMessagesLimit() const { return m_maxTextMessagesLimit; }

  ArgList toArgs() const override;
  static LatestTextMessagesInRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_greaterThanTextMessageId = 0;
  int m_maxTextMessagesLimit = 0;
};
