#include "protocol/UserSelfRegistrationRequirementsResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserSelfRegistrationRequirementsResponse::UserSelfRegistrationRequirementsResponse()
    : Response(NetworkMessageType::UserSelfRegistrationRequirementsResponse) {}

UserSelfRegistrationRequirementsResponse::UserSelfRegistrationRequirementsResponse(int requestId,
                                                                                   bool isUserSelfRegistrationEnabled,
                                                                                   bool isEmailVerificationRequired)
    : Response(NetworkMessageType::UserSelfRegistrationRequirementsResponse, requestId, ResponseError()),
      m_isUserSelfRegistrationEnabled(isUserSelfRegistrationEnabled),
      m_isEmailVerificationRequired(isEmailVerificationRequired) {}

ArgList UserSelfRegistrationRequirementsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendBool(m_isUserSelfRegistrationEnabled);
  args.appendBool(m_isEmailVerificationRequired);
  return args;
}

UserSelfRegistrationRequirementsResponse UserSelfRegistrationRequirementsResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  bool isUserSelfRegistrationEnabled = false;
  bool isEmailVerificationRequired = false;
  if (!args.getInt32(0, &requestId) || !args.getBool(1, &isUserSelfRegistrationEnabled) ||
      !args.getBool(2, &isEmailVerificationRequired)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationRequirementsResponse();
  }
  return UserSelfRegistrationRequirementsResponse(requestId, isUserSelfRegistrationEnabled,
                                                  isEmailVerificationRequired);
}

QString UserSelfRegistrationRequirementsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationRequirementsResponse"), Response::toString());
  helper.append(QStringLiteral("m_isUserSelfRegistrationEnabled"), m_isUserSelfRegistrationEnabled);
  helper.append(QStringLiteral("m_isEmailVerificationRequired"), m_isEmailVerificationRequired);
  return helper.toString();
}
