#include "protocol/DeclineInviteResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeclineInviteResponse::DeclineInviteResponse() : Response(NetworkMessageType::DeclineInviteResponse) {}

DeclineInviteResponse::DeclineInviteResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::DeclineInviteResponse, requestId, error) {}

ArgList DeclineInviteResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

DeclineInviteResponse DeclineInviteResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeclineInviteResponse();
  }
  return DeclineInviteResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString DeclineInviteResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DeclineInviteResponse"), Response::toString());
  return helper.toString();
}
