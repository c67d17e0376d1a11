#pragma once

#include "protocol/Request.h"

#include <QString>

// Asks the server to send a test e-mail through the SMTP options it has stored. The debug text
// begins with the request id.
class SendTestEmailRequest : public Request {
 public:
  SendTestEmailRequest();
  SendTestEmailRequest(int requestId, const QString& recipientEmailAddress);

  // As typed by the administrator, trimmed; it may name several addresses
  // separated by blanks or commas.
  const QString& recipientEmailAddress() const { return m_recipientEmailAddress; }

  ArgList toArgs() const override;
  static SendTestEmailRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_recipientEmailAddress;
};
