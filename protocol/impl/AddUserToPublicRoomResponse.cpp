/*
 * Carries the outcome of adding a user to one public room, as the request id followed by the
 * serialized ResponseError. Neither the user nor the room is repeated, so the request id is what
 * ties the answer to its request.
 */
#include "protocol/AddUserToPublicRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AddUserToPublicRoomResponse::AddUserToPublicRoomResponse()
    : Response(NetworkMessageType::AddUserToPublicRoomResponse) {}

AddUserToPublicRoomResponse::AddUserToPublicRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::AddUserToPublicRoomResponse, requestId, error) {}

ArgList AddUserToPublicRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

AddUserToPublicRoomResponse AddUserToPublicRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // A failure in either read ends here with the null response; the error bytes are then left
  // undecoded.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AddUserToPublicRoomResponse();
  }
  return AddUserToPublicRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString AddUserToPublicRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AddUserToPublicRoomResponse"), Response::toString());
  return helper.toString();
}
