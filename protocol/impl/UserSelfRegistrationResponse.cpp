#include "protocol/UserSelfRegistrationResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserSelfRegistrationResponse::UserSelfRegistrationResponse()
    : Response(NetworkMessageType::UserSelfRegistrationResponse) {}

UserSelfRegistrationResponse::UserSelfRegistrationResponse(int requestId,
                                                           const UserSelfRegistrationError& userSelfRegistrationError)
    : Response(NetworkMessageType::UserSelfRegistrationResponse, requestId, ResponseError()),
      m_userSelfRegistrationError(userSelfRegistrationError) {}

ArgList UserSelfRegistrationResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_userSelfRegistrationError.value());
  return args;
}

UserSelfRegistrationResponse UserSelfRegistrationResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  signed char errorValue = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt8(1, &errorValue)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationResponse();
  }
  return UserSelfRegistrationResponse(requestId, UserSelfRegistrationError::fromInt(errorValue));
}

QString UserSelfRegistrationResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationResponse"), Response::toString());
  helper.append(QStringLiteral("m_userSelfRegistrationError.name()"), m_userSelfRegistrationError.name());
  return helper.toString();
}
