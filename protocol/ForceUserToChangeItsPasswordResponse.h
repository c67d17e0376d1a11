#pragma once

#include <QString>

#include "protocol/Response.h"

// The temporary password the server has given the account. The administrator is shown it once, to
// hand on to that user alone; the debug text shows its length only.
class ForceUserToChangeItsPasswordResponse : public Response {
 public:
  ForceUserToChangeItsPasswordResponse();
  ForceUserToChangeItsPasswordResponse(int requestId, const ResponseError& error, long long userId,
                                       const QString& newTemporaryPassword);

  long long userId() const { return m_userId; }
  // Empty when the response carries an error.
  const QString& newTemporaryPassword() const { return m_newTemporaryPassword; }

  ArgList toArgs() const override;
  static ForceUserToChangeItsPasswordResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  QString m_newTemporaryPassword;
};
