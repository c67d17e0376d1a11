/*
 * Takes the reply to an issue type change through an ArgList, pairing the request id with the
 * serialized ResponseError so that the requester can match the result to its call.
 */
#include "protocol/SetIssueTypeResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetIssueTypeResponse::SetIssueTypeResponse() : Response(NetworkMessageType::SetIssueTypeResponse) {}

SetIssueTypeResponse::SetIssueTypeResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetIssueTypeResponse, requestId, error) {}

ArgList SetIssueTypeResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  // fromArgs relies on exactly this layout, an int32 and then a byte array. A further argument
  // belongs after these two, with a matching read added there.
  return args;
}

SetIssueTypeResponse SetIssueTypeResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIssueTypeResponse();
  }
  return SetIssueTypeResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetIssueTypeResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetIssueTypeResponse"), Response::toString());
  return helper.toString();
}
