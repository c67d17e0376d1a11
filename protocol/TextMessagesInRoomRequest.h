#pragma once

#include "protocol/Request.h"

#include "protocol/MessageFetchDirection.h"

// Pages through the history of a room or of a discussion before or after a boundary message. No
// component of the client sends it.
class TextMessagesInRoomRequest : public Request {
 public:
  TextMessagesInRoomRequest();
  TextMessagesInRoomRequest(int requestId, long long roomId, long long parentTextMessageId,
                            long long boundaryTextMessageId, int maxTextMessagesLimit,
                            const MessageFetchDirection& direction);

  long long roomId() const { return m_roomId; }
  // 0 for the room's main history, a message id for its discussion.
  long long parentTextMessageId() const { return m_parentTextMessageId; }
  // Messages with ids below it (Previous) or above it (Next).
  long long boundaryTextMessageId() const { return m_boundaryTextMessageId; }
  int maxTextMessagesLimit() const { return m_maxTextMessagesLimit; }
  const MessageFetchDirection& direction() const { return m_direction; }

  ArgList toArgs() const override;
  static TextMessagesInRoomRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_parentTextMessageId = 0;
  long long m_boundaryTextMessageId = 0;
  int m_maxTextMessagesLimit = 0;
  MessageFetchDirection m_direction = MessageFetchDirection::Previous;
};
