#include "protocol/SetRoomNotificationsMutedResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetRoomNotificationsMutedResponse::SetRoomNotificationsMutedResponse()
    : Response(NetworkMessageType::SetRoomNotificationsMutedResponse) {}

SetRoomNotificationsMutedResponse::SetRoomNotificationsMutedResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetRoomNotificationsMutedResponse, requestId, error) {}

ArgList SetRoomNotificationsMutedResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetRoomNotificationsMutedResponse SetRoomNotificationsMutedResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomNotificationsMutedResponse();
  }
  return SetRoomNotificationsMutedResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetRoomNotificationsMutedResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetRoomNotificationsMutedResponse"), Response::toString());
  return helper.toString();
}
