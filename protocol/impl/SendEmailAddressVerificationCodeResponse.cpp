#include "protocol/SendEmailAddressVerificationCodeResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SendEmailAddressVerificationCodeResponse::SendEmailAddressVerificationCodeResponse()
    : Response(NetworkMessageType::SendEmailAddressVerificationCodeResponse) {}

SendEmailAddressVerificationCodeResponse::SendEmailAddressVerificationCodeResponse(
    int requestId, const SendEmailAddressVerificationCodeError& sendEmailAddressVerificationCodeError,
    const QString& errorString)
    : Response(NetworkMessageType::SendEmailAddressVerificationCodeResponse, requestId, ResponseError()),
      m_sendEmailAddressVerificationCodeError(sendEmailAddressVerificationCodeError),
      m_errorString(errorString) {}

ArgList SendEmailAddressVerificationCodeResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt8(m_sendEmailAddressVerificationCodeError.value());
  args.appendString(m_errorString);
  return args;
}

SendEmailAddressVerificationCodeResponse SendEmailAddressVerificationCodeResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  signed char errorValue = 0;
  QString errorString;
  if (!args.getInt32(0, &requestId) || !args.getInt8(1, &errorValue) || !args.getString(2, &errorString)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendEmailAddressVerificationCodeResponse();
  }
  return SendEmailAddressVerificationCodeResponse(requestId, SendEmailAddressVerificationCodeError::fromInt(errorValue),
                                                  errorString);
}

QString SendEmailAddressVerificationCodeResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SendEmailAddressVerificationCodeResponse"), Response::toString());
  helper.append(QStringLiteral("m_sendEmailAddressVerificationCodeError.name()"),
                m_sendEmailAddressVerificationCodeError.name());
  helper.append(QStringLiteral("m_errorString"), m_errorString);
  return helper.toString();
}
