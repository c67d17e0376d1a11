#pragma once

#include <QString>

#include "protocol/Request.h"

// Has the server send a verification code to the e-mail address of a registration to come.
class SendEmailAddressVerificationCodeRequest : public Request {
 public:
  SendEmailAddressVerificationCodeRequest();
  SendEmailAddressVerificationCodeRequest(int requestId, const QString& userName, const QString& emailAddress);

  const QString& userName() const { return m_userName; }
  const QString& emailAddress() const { return m_emailAddress; }

  ArgList toArgs() const override;
  static SendEmailAddressVerificationCodeRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_userName;
  QString m_emailAddress;
};
