#pragma once

#include "protocol/Response.h"

#include "model_types/QueldaServerHealth.h"

#include <QString>

// A snapshot of the server: one health sample, its version and protocol range, its uptime and the
// numbers of its connections and sessions. Carries no error element: the request id is followed
// directly by the fields.
class ServerHealthResponse : public Response {
 public:
  ServerHealthResponse();
  ServerHealthResponse(int requestId, const QueldaServerHealth& queldaServerHealth, const QString& queldaServerVersion,
                       short queldaServerMinProtocolVersion, short queldaServerMaxProtocolVersion,
                       long long queldaServerUptimeInMillis, int numberOfTcpConnections, int numberOfUserSessions);

  const QueldaServerHealth& queldaServerHealth() const { return m_queldaServerHealth; }
  const QString& queldaServerVersion() const { return m_queldaServerVersion; }
  short queldaServerMinProtocolVersion() const { return m_queldaServerMinProtocolVersion; }
  short queldaServerMaxProtocolVersion() const { return m_queldaServerMaxProtocolVersion; }
  long long queldaServerUptimeInMillis() const { return m_queldaServerUptimeInMillis; }
  int numberOfTcpConnections() const { return m_numberOfTcpConnections; }
  int numberOfUserSessions() const { return m_numberOfUserSessions; }

  ArgList toArgs() const override;
  // Older servers send only the first five elements: uptime and the two counts are read from a
  // list of eight or more and are 0 otherwise. A health sample that cannot be read makes the
  // response null.
  static ServerHealthResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QueldaServerHealth m_queldaServerHealth;
  QString m_queldaServerVersion;
  short m_queldaServerMinProtocolVersion = 0;
  short m_queldaServerMaxProtocolVersion = 0;
  long long m_queldaServerUptimeInMillis = 0;
  int m_numberOfTcpConnections = 0;
  int m_numberOfUserSessions = 0;
};
