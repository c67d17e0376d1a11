#include "protocol/RemoveUserFromPublicRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RemoveUserFromPublicRoomResponse::RemoveUserFromPublicRoomResponse()
    : Response(NetworkMessageType::RemoveUserFromPublicRoomResponse) {}

RemoveUserFromPublicRoomResponse::RemoveUserFromPublicRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::RemoveUserFromPublicRoomResponse, requestId, error) {}

ArgList RemoveUserFromPublicRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

RemoveUserFromPublicRoomResponse RemoveUserFromPublicRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RemoveUserFromPublicRoomResponse();
  }
  return RemoveUserFromPublicRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString RemoveUserFromPublicRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("RemoveUserFromPublicRoomResponse"), Response::toString());
  return helper.toString();
}
