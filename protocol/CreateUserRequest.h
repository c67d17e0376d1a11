#pragma once

#include <QString>

#include "model_types/UserProperties.h"
#include "protocol/Request.h"

// Creates one account. The initial password travels in plain text inside the TLS connection; the
// debug text shows its length only.
class CreateUserRequest : public Request {
 public:
  CreateUserRequest();
  CreateUserRequest(int requestId, const QString& userName, const QString& password,
                    const UserProperties& userProperties);

  const QString& userName() const { return m_userName; }
  const QString& password() const { return m_password; }
  const UserProperties& userProperties() const { return m_userProperties; }

  ArgList toArgs() const override;
  // The profile is optional: when the fourth element is missing or no ByteArray, it is empty.
  static CreateUserRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_userName;
  QString m_password;
  UserProperties m_userProperties;
};
