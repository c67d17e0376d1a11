#include "protocol/SetPublicRoomModeratorResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPublicRoomModeratorResponse::SetPublicRoomModeratorResponse()
    : Response(NetworkMessageType::SetPublicRoomModeratorResponse) {}

SetPublicRoomModeratorResponse::SetPublicRoomModeratorResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetPublicRoomModeratorResponse, requestId, error) {}

ArgList SetPublicRoomModeratorResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetPublicRoomModeratorResponse SetPublicRoomModeratorResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPublicRoomModeratorResponse();
  }
  return SetPublicRoomModeratorResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetPublicRoomModeratorResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetPublicRoomModeratorResponse"), Response::toString());
  return helper.toString();
}
