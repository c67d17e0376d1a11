#pragma once

#include "protocol/Request.h"

// Asks for the options of the server's outgoing mail.
class SmtpServerOptionsRequest : public Request {
 public:
  SmtpServerOptionsRequest();
  explicit SmtpServerOptionsRequest(int requestId);

  ArgList toArgs() const override;
  static SmtpServerOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
