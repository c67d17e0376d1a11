/*
 * Carries the outcome of setting the self-registration options: a request id and an error record,
 * which travels as bytes inside the argument list. toArgs and fromArgs mirror one another, and a
 * list that fails to read becomes the default-constructed response after a critical log line.
 */
#include "protocol/SetUserSelfRegistrationOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetUserSelfRegistrationOptionsResponse::SetUserSelfRegistrationOptionsResponse()
    : Response(NetworkMessageType::SetUserSelfRegistrationOptionsResponse) {}

SetUserSelfRegistrationOptionsResponse::SetUserSelfRegistrationOptionsResponse(int requestId,
                                                                               const ResponseError& error)
    : Response(NetworkMessageType::SetUserSelfRegistrationOptionsResponse, requestId, error) {}

ArgList SetUserSelfRegistrationOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserSelfRegistrationOptionsResponse SetUserSelfRegistrationOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // Tested before the error bytes are decoded, so ResponseError is not handed the outcome of a
  // failed read.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserSelfRegistrationOptionsResponse();
  }
  return SetUserSelfRegistrationOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserSelfRegistrationOptionsResponse::toString() const {
  // The base class's text goes to the helper as it is; no further fields are appended.
  ToStringHelper helper(QStringLiteral("SetUserSelfRegistrationOptionsResponse"), Response::toString());
  return helper.toString();
}
