#pragma once

#include "protocol/Response.h"

#include "model_types/SmtpServerOptions.h"

// The options of the server's outgoing mail. The SMTP password travels inside the record and
// prints as its length only.
class SmtpServerOptionsResponse : public Response {
 public:
  SmtpServerOptionsResponse();
  SmtpServerOptionsResponse(int requestId, const ResponseError& error, const SmtpServerOptions& smtpServerOptions);

  const SmtpServerOptions& smtpServerOptions() const { return m_smtpServerOptions; }

  ArgList toArgs() const override;
  static SmtpServerOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  SmtpServerOptions m_smtpServerOptions;
};
