#include "protocol/SetPresenceStatusResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetPresenceStatusResponse::SetPresenceStatusResponse() : Response(NetworkMessageType::SetPresenceStatusResponse) {}

SetPresenceStatusResponse::SetPresenceStatusResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetPresenceStatusResponse, requestId, error) {}

ArgList SetPresenceStatusResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetPresenceStatusResponse SetPresenceStatusResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPresenceStatusResponse();
  }
  return SetPresenceStatusResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetPresenceStatusResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetPresenceStatusResponse"), Response::toString());
  return helper.toString();
}
