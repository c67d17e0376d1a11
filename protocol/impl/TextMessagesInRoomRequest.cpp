/*
 * Asks for a limited number of messages in a room, placed by a parent message id, a boundary
 * message id and a direction. toArgs() writes six values and fromArgs() reads them by position, so
 * the two must stay in step. The direction is reduced to a boolean for transport and restored
 * afterwards. Unreadable arguments are logged and give the null request.
 */
#include "protocol/TextMessagesInRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

TextMessagesInRoomRequest::TextMessagesInRoomRequest() : Request(NetworkMessageType::TextMessagesInRoomRequest) {}

TextMessagesInRoomRequest::TextMessagesInRoomRequest(int requestId, long long roomId, long long parentTextMessageId,
                                                     long long boundaryTextMessageId, int maxTextMessagesLimit,
                                                     const MessageFetchDirection& direction)
    : Request(NetworkMessageType::TextMessagesInRoomRequest, requestId),
      m_roomId(roomId),
      m_parentTextMessageId(parentTextMessageId),
      m_boundaryTextMessageId(boundaryTextMessageId),
      m_maxTextMessagesLimit(maxTextMessagesLimit),
      m_direction(direction) {}

ArgList TextMessagesInRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_parentTextMessageId);
  args.appendInt64(m_boundaryTextMessageId);
  args.appendInt32(m_maxTextMessagesLimit);
  // True stands for Next, and false for everything else. A further direction would not survive the
  // trip, as fromArgs() can only tell two apart.
  args.appendBool(m_direction == MessageFetchDirection::Next);
  return args;
}

TextMessagesInRoomRequest TextMessagesInRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long parentTextMessageId = reader.nextInt64();
  const long long boundaryTextMessageId = reader.nextInt64();
  const int maxTextMessagesLimit = reader.nextInt32();
  const bool directionValue = reader.nextBool();
  // All six reads are judged together here, before a request is built from them.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessagesInRoomRequest();
  }
  // The two adjacent 64-bit ids have the same type, so the compiler would not notice if they were
  // swapped; the order must follow the constructor's.
  return TextMessagesInRoomRequest(requestId, roomId, parentTextMessageId, boundaryTextMessageId, maxTextMessagesLimit,
                                   directionValue ? MessageFetchDirection::Next : MessageFetchDirection::Previous);
}

QString TextMessagesInRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessagesInRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_parentTextMessageId"), m_parentTextMessageId);
  helper.append(QStringLiteral("m_boundaryTextMessageId"), m_boundaryTextMessageId);
  helper.append(QStringLiteral("m_maxTextMessagesLimit"), m_maxTextMessagesLimit);
  // The log shows the direction's name, not the boolean that is sent.
  helper.append(QStringLiteral("m_direction"), m_direction.name());
  return helper.toString();
}
