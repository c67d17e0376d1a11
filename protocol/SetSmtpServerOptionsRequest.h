#pragma once

#include "protocol/Request.h"

#include "model_types/SmtpServerOptions.h"

// Replaces the options of the server's outgoing mail; the SMTP password always travels in full.
// The debug text begins with the request id.
class SetSmtpServerOptionsRequest : public Request {
 public:
  SetSmtpServerOptionsRequest();
  SetSmtpServerOptionsRequest(int requestId, const SmtpServerOptions& smtpServerOptions);

  const SmtpServerOptions& smtpServerOptions() const { return m_smtpServerOptions; }

  ArgList toArgs() const override;
  static SetSmtpServerOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  SmtpServerOptions m_smtpServerOptions;
};
