#include "protocol/UserSelfRegistrationOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

UserSelfRegistrationOptionsRequest::UserSelfRegistrationOptionsRequest()
    : Request(NetworkMessageType::UserSelfRegistrationOptionsRequest) {}

UserSelfRegistrationOptionsRequest::UserSelfRegistrationOptionsRequest(int requestId)
    : Request(NetworkMessageType::UserSelfRegistrationOptionsRequest, requestId) {}

ArgList UserSelfRegistrationOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

UserSelfRegistrationOptionsRequest UserSelfRegistrationOptionsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationOptionsRequest();
  }
  return UserSelfRegistrationOptionsRequest(requestId);
}

QString UserSelfRegistrationOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationOptionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
