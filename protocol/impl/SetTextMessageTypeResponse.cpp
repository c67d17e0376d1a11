#include "protocol/SetTextMessageTypeResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessageTypeResponse::SetTextMessageTypeResponse() : Response(NetworkMessageType::SetTextMessageTypeResponse) {}

SetTextMessageTypeResponse::SetTextMessageTypeResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetTextMessageTypeResponse, requestId, error) {}

ArgList SetTextMessageTypeResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetTextMessageTypeResponse SetTextMessageTypeResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessageTypeResponse();
  }
  return SetTextMessageTypeResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetTextMessageTypeResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessageTypeResponse"), Response::toString());
  return helper.toString();
}
