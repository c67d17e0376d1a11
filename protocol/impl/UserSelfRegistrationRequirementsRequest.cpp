#include "protocol/UserSelfRegistrationRequirementsRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserSelfRegistrationRequirementsRequest::UserSelfRegistrationRequirementsRequest()
    : Request(NetworkMessageType::UserSelfRegistrationRequirementsRequest) {}

UserSelfRegistrationRequirementsRequest::UserSelfRegistrationRequirementsRequest(int requestId)
    : Request(NetworkMessageType::UserSelfRegistrationRequirementsRequest, requestId) {}

ArgList UserSelfRegistrationRequirementsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

UserSelfRegistrationRequirementsRequest UserSelfRegistrationRequirementsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationRequirementsRequest();
  }
  return UserSelfRegistrationRequirementsRequest(requestId);
}

QString UserSelfRegistrationRequirementsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationRequirementsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
