/*
 * Writes and reads the outcome of accepting an invite: the request id, then the ResponseError
 * packed into one byte array. A list that cannot be read is logged and becomes the null response,
 * so a receiver has to test isNull() before it trusts the error.
 */
#include "protocol/AcceptInviteResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AcceptInviteResponse::AcceptInviteResponse() : Response(NetworkMessageType::AcceptInviteResponse) {}

AcceptInviteResponse::AcceptInviteResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::AcceptInviteResponse, requestId, error) {}

ArgList AcceptInviteResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

AcceptInviteResponse AcceptInviteResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AcceptInviteResponse();
  }
  // The packed error is decoded only here, once both elements are known to have been read.
  return AcceptInviteResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString AcceptInviteResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AcceptInviteResponse"), Response::toString());
  return helper.toString();
}
