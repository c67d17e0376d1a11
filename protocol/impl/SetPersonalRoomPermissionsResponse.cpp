/*
 * Serializes the reply to a personal room permissions change. The request id and ResponseError
 * from the Response base are its only content, so user, room and permissions have to be recalled
 * through the id.
 */
#include "protocol/SetPersonalRoomPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPersonalRoomPermissionsResponse::SetPersonalRoomPermissionsResponse()
    : Response(NetworkMessageType::SetPersonalRoomPermissionsResponse) {}

SetPersonalRoomPermissionsResponse::SetPersonalRoomPermissionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetPersonalRoomPermissionsResponse, requestId, error) {}

ArgList SetPersonalRoomPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetPersonalRoomPermissionsResponse SetPersonalRoomPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // Has to come before the error bytes are decoded: after a failed read they would not represent
  // what the sender wrote, and the reply could report a wrong outcome.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPersonalRoomPermissionsResponse();
  }
  return SetPersonalRoomPermissionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetPersonalRoomPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetPersonalRoomPermissionsResponse"), Response::toString());
  return helper.toString();
}
