#include "protocol/SetPushNotificationOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPushNotificationOptionsResponse::SetPushNotificationOptionsResponse()
    : Response(NetworkMessageType::SetPushNotificationOptionsResponse) {}

SetPushNotificationOptionsResponse::SetPushNotificationOptionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetPushNotificationOptionsResponse, requestId, error) {}

ArgList SetPushNotificationOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetPushNotificationOptionsResponse SetPushNotificationOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPushNotificationOptionsResponse();
  }
  return SetPushNotificationOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetPushNotificationOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetPushNotificationOptionsResponse"), Response::toString());
  return helper.toString();
}
