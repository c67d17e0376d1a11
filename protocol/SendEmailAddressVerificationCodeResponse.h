#pragma once

#include <QString>

#include "protocol/Response.h"
#include "protocol/SendEmailAddressVerificationCodeError.h"

// Whether the verification code went out, and the server's explanation when it did not. The error
// is not on the wire: a failure is told by the outcome alone.
class SendEmailAddressVerificationCodeResponse : public Response {
 public:
  SendEmailAddressVerificationCodeResponse();
  SendEmailAddressVerificationCodeResponse(
      int requestId, const SendEmailAddressVerificationCodeError& sendEmailAddressVerificationCodeError,
      const QString& errorString);

  const SendEmailAddressVerificationCodeError& sendEmailAddressVerificationCodeError() const {
    return m_sendEmailAddressVerificationCodeError;
  }
  // The server's text, shown to the user as it came.
  const QString& errorString() const { return m_errorString; }

  ArgList toArgs() const override;
  // An outcome number outside the table reads as UnspecifiedError.
  static SendEmailAddressVerificationCodeResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  SendEmailAddressVerificationCodeError m_sendEmailAddressVerificationCodeError =
      SendEmailAddressVerificationCodeError::NoError;
  QString m_errorString;
};
