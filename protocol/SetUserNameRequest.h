/*
 * Holds an account id and its new login name between construction or fromArgs and toArgs; no
 * setter is declared.
 */
#pragma once

#include <QString>

#include "protocol/Request.h"

// Renames an account's login name.
class SetUserNameRequest : public Request {
 public:
  SetUserNameRequest();
  SetUserNameRequest(int requestId, long long userId, const QString& userName);

  long long userId() const { return m_userId; }
  // Refers into this request: copy the name if it must outlive it.
  const QString& userName() const { return m_userName; }

  ArgList toArgs() const override;
  static SetUserNameRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  QString m_userName;
};
