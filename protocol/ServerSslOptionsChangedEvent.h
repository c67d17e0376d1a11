#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/ServerSslOptions.h"

// The certificate options of the server's TLS listener after an administrator changed them.
class ServerSslOptionsChangedEvent : public NetworkMessage {
 public:
  ServerSslOptionsChangedEvent();
  explicit ServerSslOptionsChangedEvent(const ServerSslOptions& serverSslOptions);

  const ServerSslOptions& serverSslOptions() const { return m_serverSslOptions; }

  ArgList toArgs() const override;
  static ServerSslOptionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  ServerSslOptions m_serverSslOptions;
};
