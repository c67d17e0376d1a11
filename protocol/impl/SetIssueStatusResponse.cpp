/*
 * Serializes the reply to an issue status change as a request id followed by error bytes. It
 * reports only how the request went, not the status now in force.
 */
#include "protocol/SetIssueStatusResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetIssueStatusResponse::SetIssueStatusResponse() : Response(NetworkMessageType::SetIssueStatusResponse) {}

SetIssueStatusResponse::SetIssueStatusResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetIssueStatusResponse, requestId, error) {}

ArgList SetIssueStatusResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetIssueStatusResponse SetIssueStatusResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIssueStatusResponse();
  }
  // Reached only when both arguments were read. The decoded error is passed on without a further
  // check, so this method does not reject a reply over the content of its error bytes.
  return SetIssueStatusResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetIssueStatusResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetIssueStatusResponse"), Response::toString());
  return helper.toString();
}
