/*
 * Asks for the message summary checksums, which depend on how many messages go on a page. The page
 * size is therefore sent along, but fromArgs() also accepts a list without it and then uses a
 * default. Unreadable arguments are logged and give the null request.
 */
#include "protocol/TextMessageSummaryChecksumsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

namespace {
// Counts the request id and the page size.
constexpr long long kMessageSummaryArgCountWithPageSize = 2;
}  // namespace

TextMessageSummaryChecksumsRequest::TextMessageSummaryChecksumsRequest()
    : Request(NetworkMessageType::TextMessageSummaryChecksumsRequest) {}

TextMessageSummaryChecksumsRequest::TextMessageSummaryChecksumsRequest(int requestId, int textMessagesPerPage)
    : Request(NetworkMessageType::TextMessageSummaryChecksumsRequest, requestId),
      m_textMessagesPerPage(textMessagesPerPage) {}

ArgList TextMessageSummaryChecksumsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(m_textMessagesPerPage);
  return args;
}

TextMessageSummaryChecksumsRequest TextMessageSummaryChecksumsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  int textMessagesPerPage = DefaultTextMessagesPerPage;
  // A list holding only a request id keeps DefaultTextMessagesPerPage and is no error. Only a list
  // of exactly two elements has its second value read, and a failure of that read is caught by the
  // test below.
  if (args.size() == kMessageSummaryArgCountWithPageSize) {
    textMessagesPerPage = reader.nextInt32();
  }
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageSummaryChecksumsRequest();
  }
  return TextMessageSummaryChecksumsRequest(requestId, textMessagesPerPage);
}

QString TextMessageSummaryChecksumsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessageSummaryChecksumsRequest"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessagesPerPage"), m_textMessagesPerPage);
  return helper.toString();
}
