#pragma once

#include <QString>

#include "protocol/Request.h"

// Registers a new account before any login. The password travels in plain text inside the TLS
// connection of the loginless sender; the debug text shows its length and never the code.
class UserSelfRegistrationRequest : public Request {
 public:
  UserSelfRegistrationRequest();
  UserSelfRegistrationRequest(int requestId, const QString& userName, const QString& password,
                              const QString& emailAddress, const QString& verificationCode);

  const QString& userName() const { return m_userName; }
  const QString& password() const { return m_password; }
  // Empty, with the code, when the server asked for no verification.
  const QString& emailAddress() const { return m_emailAddress; }
  const QString& verificationCode() const { return m_verificationCode; }

  ArgList toArgs() const override;
  static UserSelfRegistrationRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_userName;
  QString m_password;
  QString m_emailAddress;
  QString m_verificationCode;
};
