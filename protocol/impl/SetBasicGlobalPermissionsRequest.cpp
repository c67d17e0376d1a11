#include "protocol/SetBasicGlobalPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetBasicGlobalPermissionsRequest::SetBasicGlobalPermissionsRequest()
    : Request(NetworkMessageType::SetBasicGlobalPermissionsRequest) {}

SetBasicGlobalPermissionsRequest::SetBasicGlobalPermissionsRequest(int requestId,
                                                                   const GlobalPermissions& basicGlobalPermissions)
    : Request(NetworkMessageType::SetBasicGlobalPermissionsRequest, requestId),
      m_basicGlobalPermissions(basicGlobalPermissions) {}

ArgList SetBasicGlobalPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_basicGlobalPermissions.toByteArray());
  return args;
}

SetBasicGlobalPermissionsRequest SetBasicGlobalPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray basicGlobalPermissionsBytes = reader.nextByteArray();
  GlobalPermissions basicGlobalPermissions;
  if (reader.hasError() || !GlobalPermissions::fromByteArray(basicGlobalPermissionsBytes, &basicGlobalPermissions)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetBasicGlobalPermissionsRequest();
  }
  return SetBasicGlobalPermissionsRequest(requestId, basicGlobalPermissions);
}

QString SetBasicGlobalPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetBasicGlobalPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_basicGlobalPermissions.toString()"), m_basicGlobalPermissions.toString());
  return helper.toString();
}
