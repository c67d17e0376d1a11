#pragma once

#include "protocol/Response.h"

#include <QString>

// The outcome of a test e-mail. Carries no error element: the outcome is errorText alone, so
// error() is always NoError.
class SendTestEmailResponse : public Response {
 public:
  SendTestEmailResponse();
  SendTestEmailResponse(int requestId, const QString& errorText);

  // Empty when the e-mail went out; otherwise the server's description, shown as it is.
  const QString& errorText() const { return m_errorText; }

  ArgList toArgs() const override;
  static SendTestEmailResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_errorText;
};
