#include "protocol/SetUserAdminRoleResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetUserAdminRoleResponse::SetUserAdminRoleResponse() : Response(NetworkMessageType::SetUserAdminRoleResponse) {}

SetUserAdminRoleResponse::SetUserAdminRoleResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetUserAdminRoleResponse, requestId, error) {}

ArgList SetUserAdminRoleResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserAdminRoleResponse SetUserAdminRoleResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserAdminRoleResponse();
  }
  return SetUserAdminRoleResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserAdminRoleResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserAdminRoleResponse"), Response::toString());
  return helper.toString();
}
