#pragma once

#include <QString>

#include "protocol/Request.h"

// Has the server test the verification code the user entered for a user name and address. The
// code is left out of the debug text.
class CheckEmailAddressVerificationCodeRequest : public Request {
 public:
  CheckEmailAddressVerificationCodeRequest();
  CheckEmailAddressVerificationCodeRequest(int requestId, const QString& userName, const QString& emailAddress,
                                           const QString& verificationCode);

  const QString& userName() const { return m_userName; }
  const QString& emailAddress() const { return m_emailAddress; }
  const QString& verificationCode() const { return m_verificationCode; }

  ArgList toArgs() const override;
  static CheckEmailAddressVerificationCodeRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_userName;
  QString m_emailAddress;
  QString m_verificationCode;
};
