/*
 * Packs the reply about the self-remove setting of a room for transfer and restores it. The
 * outcome lives in the Response base: a request id, which ties the reply to its request, and a
 * ResponseError sent as an opaque byte array.
 */
#include "protocol/SetCanUsersSelfRemoveFromRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetCanUsersSelfRemoveFromRoomResponse::SetCanUsersSelfRemoveFromRoomResponse()
    : Response(NetworkMessageType::SetCanUsersSelfRemoveFromRoomResponse) {}

SetCanUsersSelfRemoveFromRoomResponse::SetCanUsersSelfRemoveFromRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetCanUsersSelfRemoveFromRoomResponse, requestId, error) {}

ArgList SetCanUsersSelfRemoveFromRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetCanUsersSelfRemoveFromRoomResponse SetCanUsersSelfRemoveFromRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // This covers only the argument list itself, that is, whether an int32 and a byte array could be
  // read. What the bytes contain is left to ResponseError::fromByteArray below.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetCanUsersSelfRemoveFromRoomResponse();
  }
  return SetCanUsersSelfRemoveFromRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetCanUsersSelfRemoveFromRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetCanUsersSelfRemoveFromRoomResponse"), Response::toString());
  return helper.toString();
}
