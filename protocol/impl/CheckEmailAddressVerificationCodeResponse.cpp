#include "protocol/CheckEmailAddressVerificationCodeResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

CheckEmailAddressVerificationCodeResponse::CheckEmailAddressVerificationCodeResponse()
    : Response(NetworkMessageType::CheckEmailAddressVerificationCodeResponse) {}

CheckEmailAddressVerificationCodeResponse::CheckEmailAddressVerificationCodeResponse(int requestId,
                                                                                     bool isVerificationCodeValid)
    : Response(NetworkMessageType::CheckEmailAddressVerificationCodeResponse, requestId, ResponseError()),
      m_isVerificationCodeValid(isVerificationCodeValid) {}

ArgList CheckEmailAddressVerificationCodeResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendBool(m_isVerificationCodeValid);
  return args;
}

CheckEmailAddressVerificationCodeResponse CheckEmailAddressVerificationCodeResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  bool isVerificationCodeValid = false;
  if (!args.getInt32(0, &requestId) || !args.getBool(1, &isVerificationCodeValid)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CheckEmailAddressVerificationCodeResponse();
  }
  return CheckEmailAddressVerificationCodeResponse(requestId, isVerificationCodeValid);
}

QString CheckEmailAddressVerificationCodeResponse::toString() const {
  ToStringHelper helper(QStringLiteral("CheckEmailAddressVerificationCodeResponse"), Response::toString());
  helper.append(QStringLiteral("m_isVerificationCodeValid"), m_isVerificationCodeValid);
  return helper.toString();
}
