#pragma once

#include "protocol/Request.h"

#include "model_types/ServerSslOptions.h"

// Replaces the certificate options of the server's TLS listener. The record's private key
// password is stored only when changePrivateKeyPassword is true; otherwise it is sent empty and
// the stored one stays. The debug text begins with the request id.
class SetServerSslOptionsRequest : public Request {
 public:
  SetServerSslOptionsRequest();
  SetServerSslOptionsRequest(int requestId, const ServerSslOptions& serverSslOptions, bool changePrivateKeyPassword);

  const ServerSslOptions& serverSslOptions() const { return m_serverSslOptions; }
  bool changePrivateKeyPassword() const { return m_changePrivateKeyPassword; }

  ArgList toArgs() const override;
  static SetServerSslOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  ServerSslOptions m_serverSslOptions;
  bool m_changePrivateKeyPassword = false;
};
