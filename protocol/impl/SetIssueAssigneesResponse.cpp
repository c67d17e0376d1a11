/*
 * Brings the outcome of an assignee change into an ArgList and out again, using the request id and
 * the ResponseError of the Response base. The resulting assignees are not included.
 */
#include "protocol/SetIssueAssigneesResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetIssueAssigneesResponse::SetIssueAssigneesResponse() : Response(NetworkMessageType::SetIssueAssigneesResponse) {}

SetIssueAssigneesResponse::SetIssueAssigneesResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetIssueAssigneesResponse, requestId, error) {}

ArgList SetIssueAssigneesResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

// Inverse of toArgs for a well-formed list. When a read fails, the whole list is logged before the
// default-constructed reply is returned, because that reply no longer holds the received values.
SetIssueAssigneesResponse SetIssueAssigneesResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIssueAssigneesResponse();
  }
  return SetIssueAssigneesResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetIssueAssigneesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetIssueAssigneesResponse"), Response::toString());
  return helper.toString();
}
