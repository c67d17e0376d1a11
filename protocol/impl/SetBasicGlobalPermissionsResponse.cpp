#include "protocol/SetBasicGlobalPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetBasicGlobalPermissionsResponse::SetBasicGlobalPermissionsResponse()
    : Response(NetworkMessageType::SetBasicGlobalPermissionsResponse) {}

SetBasicGlobalPermissionsResponse::SetBasicGlobalPermissionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetBasicGlobalPermissionsResponse, requestId, error) {}

ArgList SetBasicGlobalPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetBasicGlobalPermissionsResponse SetBasicGlobalPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetBasicGlobalPermissionsResponse();
  }
  return SetBasicGlobalPermissionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetBasicGlobalPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetBasicGlobalPermissionsResponse"), Response::toString());
  return helper.toString();
}
