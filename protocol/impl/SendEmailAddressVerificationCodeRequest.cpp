#include "protocol/SendEmailAddressVerificationCodeRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SendEmailAddressVerificationCodeRequest::SendEmailAddressVerificationCodeRequest()
    : Request(NetworkMessageType::SendEmailAddressVerificationCodeRequest) {}

SendEmailAddressVerificationCodeRequest::SendEmailAddressVerificationCodeRequest(int requestId, const QString& userName,
                                                                                 const QString& emailAddress)
    : Request(NetworkMessageType::SendEmailAddressVerificationCodeRequest, requestId),
      m_userName(userName),
      m_emailAddress(emailAddress) {}

ArgList SendEmailAddressVerificationCodeRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_userName);
  args.appendString(m_emailAddress);
  return args;
}

SendEmailAddressVerificationCodeRequest SendEmailAddressVerificationCodeRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QString userName;
  QString emailAddress;
  if (!args.getInt32(0, &requestId) || !args.getString(1, &userName) || !args.getString(2, &emailAddress)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendEmailAddressVerificationCodeRequest();
  }
  return SendEmailAddressVerificationCodeRequest(requestId, userName, emailAddress);
}

QString SendEmailAddressVerificationCodeRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SendEmailAddressVerificationCodeRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userName"), m_userName);
  helper.append(QStringLiteral("m_emailAddress"), m_emailAddress);
  return helper.toString();
}
