/*
 * Turns the reply about the self-add setting of a room into an ArgList and back. The reply has no
 * fields of its own here, so the request id and the ResponseError kept by the Response base are
 * the whole payload.
 */
#include "protocol/SetCanUsersSelfAddToRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetCanUsersSelfAddToRoomResponse::SetCanUsersSelfAddToRoomResponse()
    : Response(NetworkMessageType::SetCanUsersSelfAddToRoomResponse) {}

SetCanUsersSelfAddToRoomResponse::SetCanUsersSelfAddToRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetCanUsersSelfAddToRoomResponse, requestId, error) {}

ArgList SetCanUsersSelfAddToRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetCanUsersSelfAddToRoomResponse SetCanUsersSelfAddToRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // Both reads are checked together before either value is used. On failure an id that was read
  // correctly is dropped too, and the caller gets the default-constructed reply.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetCanUsersSelfAddToRoomResponse();
  }
  return SetCanUsersSelfAddToRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetCanUsersSelfAddToRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetCanUsersSelfAddToRoomResponse"), Response::toString());
  return helper.toString();
}
