#include "protocol/SetRoomLevelPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetSpecificRoomPermissionsResponse::SetSpecificRoomPermissionsResponse()
    : Response(NetworkMessageType::SetSpecificRoomPermissionsResponse) {}

SetSpecificRoomPermissionsResponse::SetSpecificRoomPermissionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetSpecificRoomPermissionsResponse, requestId, error) {}

ArgList SetSpecificRoomPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetSpecificRoomPermissionsResponse SetSpecificRoomPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetSpecificRoomPermissionsResponse();
  }
  return SetSpecificRoomPermissionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetSpecificRoomPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetSpecificRoomPermissionsResponse"), Response::toString());
  return helper.toString();
}
