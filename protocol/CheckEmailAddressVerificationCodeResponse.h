#pragma once

#include "protocol/Response.h"

// Whether the code matches the one sent for the user name and address. The error is not on the
// wire.
class CheckEmailAddressVerificationCodeResponse : public Response {
 public:
  CheckEmailAddressVerificationCodeResponse();
  CheckEmailAddressVerificationCodeResponse(int requestId, bool isVerificationCodeValid);

  bool isVerificationCodeValid() const { return m_isVerificationCodeValid; }

  ArgList toArgs() const override;
  static CheckEmailAddressVerificationCodeResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  bool m_isVerificationCodeValid = false;
};
