#include "protocol/SetUserProfileFieldsResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetUserProfileFieldsResponse::SetUserProfileFieldsResponse()
    : Response(NetworkMessageType::SetUserProfileFieldsResponse) {}

SetUserProfileFieldsResponse::SetUserProfileFieldsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetUserProfileFieldsResponse, requestId, error) {}

ArgList SetUserProfileFieldsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserProfileFieldsResponse SetUserProfileFieldsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserProfileFieldsResponse();
  }
  return SetUserProfileFieldsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserProfileFieldsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserProfileFieldsResponse"), Response::toString());
  return helper.toString();
}
