#include "protocol/BasicGlobalPermissionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicGlobalPermissionsResponse::BasicGlobalPermissionsResponse()
    : Response(NetworkMessageType::BasicGlobalPermissionsResponse) {}

BasicGlobalPermissionsResponse::BasicGlobalPermissionsResponse(int requestId,
                                                               const GlobalPermissions& basicGlobalPermissions)
    : Response(NetworkMessageType::BasicGlobalPermissionsResponse, requestId, ResponseError()),
      m_basicGlobalPermissions(basicGlobalPermissions) {}

ArgList BasicGlobalPermissionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_basicGlobalPermissions.toByteArray());
  return args;
}

BasicGlobalPermissionsResponse BasicGlobalPermissionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray basicGlobalPermissionsBytes = reader.nextByteArray();
  GlobalPermissions basicGlobalPermissions;
  if (reader.hasError() || !GlobalPermissions::fromByteArray(basicGlobalPermissionsBytes, &basicGlobalPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicGlobalPermissionsResponse();
  }
  return BasicGlobalPermissionsResponse(requestId, basicGlobalPermissions);
}

QString BasicGlobalPermissionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("BasicGlobalPermissionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_basicGlobalPermissions.toString()"), m_basicGlobalPermissions.toString());
  return helper.toString();
}
