#include "protocol/SetBasicPrivateRoomPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetBasicPrivateRoomPermissionsResponse::SetBasicPrivateRoomPermissionsResponse()
    : Response(NetworkMessageType::SetBasicPrivateRoomPermissionsResponse) {}

SetBasicPrivateRoomPermissionsResponse::SetBasicPrivateRoomPermissionsResponse(int requestId,
                                                                               const ResponseError& error)
    : Response(NetworkMessageType::SetBasicPrivateRoomPermissionsResponse, requestId, error) {}

ArgList SetBasicPrivateRoomPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetBasicPrivateRoomPermissionsResponse SetBasicPrivateRoomPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetBasicPrivateRoomPermissionsResponse();
  }
  return SetBasicPrivateRoomPermissionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetBasicPrivateRoomPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetBasicPrivateRoomPermissionsResponse"), Response::toString());
  return helper.toString();
}
