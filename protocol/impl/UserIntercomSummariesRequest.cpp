/*
 * Requests the intercom summaries and has no parameters of its own: the request id is all that is
 * sent, and it lets the answer be matched to the request.
 */
#include "protocol/UserIntercomSummariesRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

UserIntercomSummariesRequest::UserIntercomSummariesRequest()
    : Request(NetworkMessageType::UserIntercomSummariesRequest) {}

// A request built here differs from the default-constructed one by having an id; fromArgs returns
// the latter when the id cannot be read.
UserIntercomSummariesRequest::UserIntercomSummariesRequest(int requestId)
    : Request(NetworkMessageType::UserIntercomSummariesRequest, requestId) {}

ArgList UserIntercomSummariesRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

UserIntercomSummariesRequest UserIntercomSummariesRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  // Only position 0 is examined, so additional arguments do not cause a rejection.
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserIntercomSummariesRequest();
  }
  return UserIntercomSummariesRequest(requestId);
}

QString UserIntercomSummariesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserIntercomSummariesRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
