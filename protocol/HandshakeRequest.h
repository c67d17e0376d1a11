#pragma once

#include "protocol/Request.h"

#include "core/misc/HostPort.h"
#include "core/prime/FlatSet.h"

// The first message on every connection: the protocol version the client speaks, the address it
// was set to reach (never a redirect target), and every message type it can read and write.
class HandshakeRequest : public Request {
 public:
  // The protocol version of this client.
  static constexpr int CurrentClientProtocolVersion = 21;

  HandshakeRequest();
  HandshakeRequest(int requestId, int clientProtocolVersion, const HostPort& queldaServerHostPort,
                   const FlatSet<short>& networkMessageTypesSupportedByClient);

  int clientProtocolVersion() const { return m_clientProtocolVersion; }
  const HostPort& queldaServerHostPort() const { return m_queldaServerHostPort; }
  const FlatSet<short>& networkMessageTypesSupportedByClient() const {
    return m_networkMessageTypesSupportedByClient;
  }

  ArgList toArgs() const override;
  // Host, port and types are optional; a request without them has an address that is not null
  // but not valid either.
  static HandshakeRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  int m_clientProtocolVersion = 0;
  HostPort m_queldaServerHostPort;
  FlatSet<short> m_networkMessageTypesSupportedByClient;
};
