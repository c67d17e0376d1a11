/*
 * Asks for the last-modified times of the messages in one room whose ids lie in a given range.
 * toArgs() flattens the request into four integers and fromArgs() reads them back by position, so
 * both must keep the same order and widths. Unreadable arguments are logged and give the null
 * request.
 */
#include "protocol/TextMessageIdToLastModifiedRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

TextMessageIdToLastModifiedRequest::TextMessageIdToLastModifiedRequest()
    : Request(NetworkMessageType::TextMessageIdToLastModifiedRequest) {}

TextMessageIdToLastModifiedRequest::TextMessageIdToLastModifiedRequest(int requestId, long long roomId,
                                                                       const EntityIdRange& textMessageIdRange)
    : Request(NetworkMessageType::TextMessageIdToLastModifiedRequest, requestId),
      m_roomId(roomId),
      m_textMessageIdRange(textMessageIdRange) {}

ArgList TextMessageIdToLastModifiedRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  // The range travels as two plain ids, minimum first: request 7 for room 42 and ids 100 to 250
  // becomes 7, 42, 100, 250.
  args.appendInt64(m_textMessageIdRange.minEntityId());
  args.appendInt64(m_textMessageIdRange.maxEntityId());
  return args;
}

TextMessageIdToLastModifiedRequest TextMessageIdToLastModifiedRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long minTextMessageId = reader.nextInt64();
  const long long maxTextMessageId = reader.nextInt64();
  // One test covers all four reads, so none of the values may be used before it.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageIdToLastModifiedRequest();
  }
  return TextMessageIdToLastModifiedRequest(requestId, roomId, EntityIdRange(minTextMessageId, maxTextMessageId));
}

QString TextMessageIdToLastModifiedRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessageIdToLastModifiedRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_textMessageIdRange"), m_textMessageIdRange.toString());
  return helper.toString();
}
