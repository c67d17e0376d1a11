#include "protocol/SetTextMessagePriorityResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessagePriorityResponse::SetTextMessagePriorityResponse()
    : Response(NetworkMessageType::SetTextMessagePriorityResponse) {}

SetTextMessagePriorityResponse::SetTextMessagePriorityResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetTextMessagePriorityResponse, requestId, error) {}

ArgList SetTextMessagePriorityResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetTextMessagePriorityResponse SetTextMessagePriorityResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessagePriorityResponse();
  }
  return SetTextMessagePriorityResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetTextMessagePriorityResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessagePriorityResponse"), Response::toString());
  return helper.toString();
}
