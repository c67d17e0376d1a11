/*
 * Carries the result of a personal global permissions change as a request id and a ResponseError.
 * Neither the user id nor the permissions come back, so the requester has to know them from its
 * own request.
 */
#include "protocol/SetPersonalGlobalPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPersonalGlobalPermissionsResponse::SetPersonalGlobalPermissionsResponse()
    : Response(NetworkMessageType::SetPersonalGlobalPermissionsResponse) {}

SetPersonalGlobalPermissionsResponse::SetPersonalGlobalPermissionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetPersonalGlobalPermissionsResponse, requestId, error) {}

ArgList SetPersonalGlobalPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetPersonalGlobalPermissionsResponse SetPersonalGlobalPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPersonalGlobalPermissionsResponse();
  }
  return SetPersonalGlobalPermissionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

// Adds only the class name to the text supplied by the Response base, because this class has no
// further fields to show.
QString SetPersonalGlobalPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetPersonalGlobalPermissionsResponse"), Response::toString());
  return helper.toString();
}
