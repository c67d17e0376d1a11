#include "protocol/RenamePublicRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RenamePublicRoomResponse::RenamePublicRoomResponse() : Response(NetworkMessageType::RenamePublicRoomResponse) {}

RenamePublicRoomResponse::RenamePublicRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::RenamePublicRoomResponse, requestId, error) {}

ArgList RenamePublicRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

RenamePublicRoomResponse RenamePublicRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RenamePublicRoomResponse();
  }
  return RenamePublicRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString RenamePublicRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("RenamePublicRoomResponse"), Response::toString());
  return helper.toString();
}
