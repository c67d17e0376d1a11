#include "protocol/SetAutoAddNewUsersToRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetAutoAddNewUsersToRoomResponse::SetAutoAddNewUsersToRoomResponse()
    : Response(NetworkMessageType::SetAutoAddNewUsersToRoomResponse) {}

SetAutoAddNewUsersToRoomResponse::SetAutoAddNewUsersToRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetAutoAddNewUsersToRoomResponse, requestId, error) {}

ArgList SetAutoAddNewUsersToRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetAutoAddNewUsersToRoomResponse SetAutoAddNewUsersToRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetAutoAddNewUsersToRoomResponse();
  }
  return SetAutoAddNewUsersToRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetAutoAddNewUsersToRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetAutoAddNewUsersToRoomResponse"), Response::toString());
  return helper.toString();
}
