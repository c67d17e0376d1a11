#include "protocol/SetBasicPublicRoomPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetBasicPublicRoomPermissionsResponse::SetBasicPublicRoomPermissionsResponse()
    : Response(NetworkMessageType::SetBasicPublicRoomPermissionsResponse) {}

SetBasicPublicRoomPermissionsResponse::SetBasicPublicRoomPermissionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetBasicPublicRoomPermissionsResponse, requestId, error) {}

ArgList SetBasicPublicRoomPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetBasicPublicRoomPermissionsResponse SetBasicPublicRoomPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetBasicPublicRoomPermissionsResponse();
  }
  return SetBasicPublicRoomPermissionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetBasicPublicRoomPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetBasicPublicRoomPermissionsResponse"), Response::toString());
  return helper.toString();
}
