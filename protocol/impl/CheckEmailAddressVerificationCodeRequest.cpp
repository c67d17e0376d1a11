#include "protocol/CheckEmailAddressVerificationCodeRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

CheckEmailAddressVerificationCodeRequest::CheckEmailAddressVerificationCodeRequest()
    : Request(NetworkMessageType::CheckEmailAddressVerificationCodeRequest) {}

CheckEmailAddressVerificationCodeRequest::CheckEmailAddressVerificationCodeRequest(int requestId,
                                                                                   const QString& userName,
                                                                                   const QString& emailAddress,
                                                                                   const QString& verificationCode)
    : Request(NetworkMessageType::CheckEmailAddressVerificationCodeRequest, requestId),
      m_userName(userName),
      m_emailAddress(emailAddress),
      m_verificationCode(verificationCode) {}

ArgList CheckEmailAddressVerificationCodeRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_userName);
  args.appendString(m_emailAddress);
  args.appendString(m_verificationCode);
  return args;
}

CheckEmailAddressVerificationCodeRequest CheckEmailAddressVerificationCodeRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QString userName;
  QString emailAddress;
  QString verificationCode;
  if (!args.getInt32(0, &requestId) || !args.getString(1, &userName) || !args.getString(2, &emailAddress) ||
      !args.getString(3, &verificationCode)) {
    // The list's text names a text's type, never its content, so the code stays out of the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CheckEmailAddressVerificationCodeRequest();
  }
  return CheckEmailAddressVerificationCodeRequest(requestId, userName, emailAddress, verificationCode);
}

QString CheckEmailAddressVerificationCodeRequest::toString() const {
  ToStringHelper helper(QStringLiteral("CheckEmailAddressVerificationCodeRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userName"), m_userName);
  helper.append(QStringLiteral("m_emailAddress"), m_emailAddress);
  return helper.toString();
}
