#include "protocol/SendInviteResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendInviteResponse::SendInviteResponse() : Response(NetworkMessageType::SendInviteResponse) {}

SendInviteResponse::SendInviteResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SendInviteResponse, requestId, error) {}

ArgList SendInviteResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SendInviteResponse SendInviteResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendInviteResponse();
  }
  return SendInviteResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SendInviteResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SendInviteResponse"), Response::toString());
  return helper.toString();
}
