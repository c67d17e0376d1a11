#pragma once

#include <QString>

#include "protocol/Request.h"

// Changes an account's password. Both passwords travel in plain text inside the TLS connection;
// the debug text shows their lengths only.
class SetUserPasswordRequest : public Request {
 public:
  SetUserPasswordRequest();
  SetUserPasswordRequest(int requestId, long long userId, const QString& currentPassword, const QString& newPassword);

  long long userId() const { return m_userId; }
  // May be empty when an administrator sets another user's password.
  const QString& currentPassword() const { return m_currentPassword; }
  const QString& newPassword() const { return m_newPassword; }

  ArgList toArgs() const override;
  static SetUserPasswordRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  QString m_currentPassword;
  QString m_newPassword;
};
