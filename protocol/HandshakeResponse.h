#pragma once

#include "protocol/Response.h"

#include "core/misc/HostPort.h"
#include "core/prime/FlatSet.h"

#include <QByteArray>
#include <QMetaType>

// The server's answer to the handshake: an error that refuses the client, or the range of
// protocol versions it accepts, an optional redirect, its installation id and its message types.
class HandshakeResponse : public Response {
 public:
  HandshakeResponse();
  HandshakeResponse(int requestId, const ResponseError& error);
  HandshakeResponse(int requestId, const ResponseError& error, short minProtocolVersionSupportedByServer,
                    short maxProtocolVersionSupportedByServer, const HostPort& redirectHostPort,
                    const QByteArray& queldaServerId, const FlatSet<short>& networkMessageTypesSupportedByServer);

  short minProtocolVersionSupportedByServer() const { return m_minProtocolVersionSupportedByServer; }
  short maxProtocolVersionSupportedByServer() const { return m_maxProtocolVersionSupportedByServer; }
  // Where the server sends the client instead; null when it does not redirect. Read from the wire
  // it is either null or valid. The connection that follows it verifies the target's certificate
  // for the target's own host name and follows at most a few redirects in a row.
  const HostPort& redirectHostPort() const { return m_redirectHostPort; }
  bool hasRedirect() const { return m_redirectHostPort.isValid(); }
  const QByteArray& queldaServerId() const { return m_queldaServerId; }
  const FlatSet<short>& networkMessageTypesSupportedByServer() const {
    return m_networkMessageTypesSupportedByServer;
  }

  ArgList toArgs() const override;
  // An empty or blank redirect host or a port 0 means no redirect.
  static HandshakeResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  short m_minProtocolVersionSupportedByServer = 0;
  short m_maxProtocolVersionSupportedByServer = 0;
  HostPort m_redirectHostPort;
  QByteArray m_queldaServerId;
  FlatSet<short> m_networkMessageTypesSupportedByServer;
};

Q_DECLARE_METATYPE(HandshakeResponse)
