/*
 * Holds the result of a set-token request: the request id and an error record, without the token
 * itself. The error is nested as its own byte array, so the outer list keeps two elements whatever
 * the error contains. An unreadable list is logged and becomes the default-constructed response.
 */
#include "protocol/SetVoIPDeviceTokenResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetVoIPDeviceTokenResponse::SetVoIPDeviceTokenResponse() : Response(NetworkMessageType::SetVoIPDeviceTokenResponse) {}

SetVoIPDeviceTokenResponse::SetVoIPDeviceTokenResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetVoIPDeviceTokenResponse, requestId, error) {}

ArgList SetVoIPDeviceTokenResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetVoIPDeviceTokenResponse SetVoIPDeviceTokenResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // A failure in either read ends here, before an error record is built.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetVoIPDeviceTokenResponse();
  }
  return SetVoIPDeviceTokenResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetVoIPDeviceTokenResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetVoIPDeviceTokenResponse"), Response::toString());
  return helper.toString();
}
