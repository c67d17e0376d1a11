#include "protocol/SetUserAdminRoleRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserAdminRoleRequest::SetUserAdminRoleRequest() : Request(NetworkMessageType::SetUserAdminRoleRequest) {}

SetUserAdminRoleRequest::SetUserAdminRoleRequest(int requestId, long long userId, bool isAdmin)
    : Request(NetworkMessageType::SetUserAdminRoleRequest, requestId), m_userId(userId), m_isAdmin(isAdmin) {}

ArgList SetUserAdminRoleRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendBool(m_isAdmin);
  return args;
}

SetUserAdminRoleRequest SetUserAdminRoleRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  bool isAdmin = false;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getBool(2, &isAdmin)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserAdminRoleRequest();
  }
  return SetUserAdminRoleRequest(requestId, userId, isAdmin);
}

QString SetUserAdminRoleRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserAdminRoleRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_isAdmin"), m_isAdmin);
  return helper.toString();
}
