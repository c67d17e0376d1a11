#pragma once

#include "protocol/Request.h"

#include <QString>

// Asks, before any login, whether a user name that a new user picks is still free.
class IsUserNameAvailableRequest : public Request {
 public:
  IsUserNameAvailableRequest();
  IsUserNameAvailableRequest(int requestId, const QString& userName);

  // Trimmed and in lower case.
  const QString& userName() const { return m_userName; }

  ArgList toArgs() const override;
  static IsUserNameAvailableRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_userName;
};
