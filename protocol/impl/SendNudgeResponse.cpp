#include "protocol/SendNudgeResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendNudgeResponse::SendNudgeResponse() : Response(NetworkMessageType::SendNudgeResponse) {}

SendNudgeResponse::SendNudgeResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SendNudgeResponse, requestId, error) {}

ArgList SendNudgeResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SendNudgeResponse SendNudgeResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendNudgeResponse();
  }
  return SendNudgeResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SendNudgeResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SendNudgeResponse"), Response::toString());
  return helper.toString();
}
