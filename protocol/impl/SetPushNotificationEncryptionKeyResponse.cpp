#include "protocol/SetPushNotificationEncryptionKeyResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPushNotificationEncryptionKeyResponse::SetPushNotificationEncryptionKeyResponse()
    : Response(NetworkMessageType::SetPushNotificationEncryptionKeyResponse) {}

SetPushNotificationEncryptionKeyResponse::SetPushNotificationEncryptionKeyResponse(int requestId,
                                                                                   const ResponseError& error)
    : Response(NetworkMessageType::SetPushNotificationEncryptionKeyResponse, requestId, error) {}

ArgList SetPushNotificationEncryptionKeyResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetPushNotificationEncryptionKeyResponse SetPushNotificationEncryptionKeyResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPushNotificationEncryptionKeyResponse();
  }
  return SetPushNotificationEncryptionKeyResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetPushNotificationEncryptionKeyResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetPushNotificationEncryptionKeyResponse"), Response::toString());
  return helper.toString();
}
