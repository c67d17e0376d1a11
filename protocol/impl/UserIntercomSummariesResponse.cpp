/*
 * Returns a list of user intercom summaries. They are written one after another into the message's
 * own argument list, with no count in front, so the reader takes summaries until the arguments run
 * out. Any read error discards the entire response.
 */
#include "protocol/UserIntercomSummariesResponse.h"

#include "protocol/impl/UserIntercomSummaryArgs.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>
#include <QStringList>

using protocol_impl::UserIntercomSummaryArgs;

UserIntercomSummariesResponse::UserIntercomSummariesResponse()
    : Response(NetworkMessageType::UserIntercomSummariesResponse) {}

UserIntercomSummariesResponse::UserIntercomSummariesResponse(int requestId,
                                                             const QList<UserIntercomSummary>& userIntercomSummaries)
    : Response(NetworkMessageType::UserIntercomSummariesResponse, requestId, ResponseError()),
      m_userIntercomSummaries(userIntercomSummaries) {}

ArgList UserIntercomSummariesResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  // Each summary adds five arguments, so two of them make 1 + 2 * 5 = 11 with the request id. An
  // empty list sends the id alone.
  for (const UserIntercomSummary& summary : m_userIntercomSummaries) {
    UserIntercomSummaryArgs::append(summary, &args);
  }
  return args;
}

UserIntercomSummariesResponse UserIntercomSummariesResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  QList<UserIntercomSummary> summaries;
  // With only the request id present the loop body is not entered, and the result is a valid
  // response with no summaries.
  while (reader.hasNext()) {
    const UserIntercomSummary summary = UserIntercomSummaryArgs::next(&reader);
    // Checked before appending, so a partly read summary does not get into the list, and the loop
    // ends without relying on hasNext() after an error.
    if (reader.hasError()) {
      break;
    }
    summaries.append(summary);
  }
  // Repeated after the loop because it also covers a request id that failed to read when no
  // further arguments followed.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserIntercomSummariesResponse();
  }
  return UserIntercomSummariesResponse(requestId, summaries);
}

QString UserIntercomSummariesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserIntercomSummariesResponse"), Response::toString());
  QStringList summaryTexts;
  for (const UserIntercomSummary& summary : m_userIntercomSummaries) {
    summaryTexts.append(summary.toString());
  }
  // Two summaries print as {first, second}, and none as {}.
  helper.append(QStringLiteral("m_userIntercomSummaries"),
                QLatin1Char('{') + summaryTexts.join(QLatin1String(", ")) + QLatin1Char('}'));
  return helper.toString();
}
