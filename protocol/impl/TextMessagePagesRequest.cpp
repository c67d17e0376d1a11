/*
 * Asks for the page list of one room's messages, with a chosen number of messages per page. The
 * page size is an optional last argument on reading, although toArgs() writes it every time.
 * Unreadable arguments are logged and give the null request.
 */
#include "protocol/TextMessagePagesRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

namespace {
// Counts the request id, the room id and the page size.
constexpr long long kMessagePagesArgCountWithPageSize = 3;
}  // namespace

TextMessagePagesRequest::TextMessagePagesRequest() : Request(NetworkMessageType::TextMessagePagesRequest) {}

TextMessagePagesRequest::TextMessagePagesRequest(int requestId, long long roomId, int textMessagesPerPage)
    : Request(NetworkMessageType::TextMessagePagesRequest, requestId),
      m_roomId(roomId),
      m_textMessagesPerPage(textMessagesPerPage) {}

ArgList TextMessagePagesRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt32(m_textMessagesPerPage);
  return args;
}

TextMessagePagesRequest TextMessagePagesRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  int textMessagesPerPage = DefaultTextMessagesPerPage;
  // The page size is read only from a list of exactly three elements. A two-element list such as
  // 7, 42 is still a valid request and keeps DefaultTextMessagesPerPage; reading a third value
  // from it unconditionally would make it fail.
  if (args.size() == kMessagePagesArgCountWithPageSize) {
    textMessagesPerPage = reader.nextInt32();
  }
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessagePagesRequest();
  }
  return TextMessagePagesRequest(requestId, roomId, textMessagesPerPage);
}

QString TextMessagePagesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessagePagesRequest"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_textMessagesPerPage"), m_textMessagesPerPage);
  return helper.toString();
}
