#include "protocol/LatestTextMessagesInRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

LatestTextMessagesInRoomRequest::LatestTextMessagesInRoomRequest()
    : Request(NetworkMessageType::LatestTextMessagesInRoomRequest) {}

LatestTextMessagesInRoomRequest::LatestTextMessagesInRoomRequest(int requestId, long long roomId,
                                                                 long long greaterThanTextMessageId,
                                                                 int maxTextMessagesLimit)
    : Request(NetworkMessageType::LatestTextMessagesInRoomRequest, requestId),
      m_roomId(roomId),
      m_greaterThanTextMessageId(greaterThanTextMessageId),
      m_maxTextMessagesLimit(maxTextMessagesLimit) {}

ArgList LatestTextMessagesInRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_greaterThanTextMessageId);
  args.appendInt32(m_maxTextMessagesLimit);
  return args;
}

LatestTextMessagesInRoomRequest LatestTextMessagesInRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long greaterThanTextMessageId = reader.nextInt64();
  const int maxTextMessagesLimit = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return LatestTextMessagesInRoomRequest();
  }
  return LatestTextMessagesInRoomRequest(requestId, roomId, greaterThanTextMessageId, maxTextMessagesLimit);
}

QString LatestTextMessagesInRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("LatestTextMessagesInRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_greaterThanTextMessageId"), m_greaterThanTextMessageId);
  helper.append(QStringLiteral("m_maxTextMessagesLimit"), m_maxTextMessagesLimit);
  return helper.toString();
}
