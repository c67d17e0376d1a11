#pragma once

#include <QByteArray>

#include "protocol/Request.h"

// Ends one session of the own user, named by the hash of its id.
class DeleteUserSessionRequest : public Request {
 public:
  DeleteUserSessionRequest();
  DeleteUserSessionRequest(int requestId, const QByteArray& userSessionIdHash);

  const QByteArray& userSessionIdHash() const { return m_userSessionIdHash; }

  ArgList toArgs() const override;
  // A missing or mistyped element is logged with the argument reader's own error text.
  static DeleteUserSessionRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_userSessionIdHash;
};
