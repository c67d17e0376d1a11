/*
 * Serializes the reply to an idle state change, which tells the requester by id how the change
 * went. The new idle state is not repeated in it.
 */
#include "protocol/SetIdleStateResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetIdleStateResponse::SetIdleStateResponse() : Response(NetworkMessageType::SetIdleStateResponse) {}

SetIdleStateResponse::SetIdleStateResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetIdleStateResponse, requestId, error) {}

ArgList SetIdleStateResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetIdleStateResponse SetIdleStateResponse::fromArgs(const ArgList& args) {
  // The reader keeps its own position, so the order of the next calls decides which argument each
  // one gets: the int32 id has to be taken before the error bytes.
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIdleStateResponse();
  }
  return SetIdleStateResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetIdleStateResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetIdleStateResponse"), Response::toString());
  return helper.toString();
}
