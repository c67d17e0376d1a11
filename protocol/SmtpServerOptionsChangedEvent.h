#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/SmtpServerOptions.h"

// The options of the server's outgoing mail after an administrator changed them.
class SmtpServerOptionsChangedEvent : public NetworkMessage {
 public:
  SmtpServerOptionsChangedEvent();
  explicit SmtpServerOptionsChangedEvent(const SmtpServerOptions& smtpServerOptions);

  const SmtpServerOptions& smtpServerOptions() const { return m_smtpServerOptions; }

  ArgList toArgs() const override;
  static SmtpServerOptionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  SmtpServerOptions m_smtpServerOptions;
};
