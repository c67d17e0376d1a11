#include "protocol/ServerHealthResponse.h"

#include "protocol/impl/ServerHealthSerializer.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

namespace {
constexpr long long kSizeWithUptimeAndCounts = 8;
}  // namespace

ServerHealthResponse::ServerHealthResponse() : Response(NetworkMessageType::ServerHealthResponse) {}

ServerHealthResponse::ServerHealthResponse(int requestId, const QueldaServerHealth& queldaServerHealth,
                                           const QString& queldaServerVersion, short queldaServerMinProtocolVersion,
                                           short queldaServerMaxProtocolVersion, long long queldaServerUptimeInMillis,
                                           int numberOfTcpConnections, int numberOfUserSessions)
    : Response(NetworkMessageType::ServerHealthResponse, requestId, ResponseError()),
      m_queldaServerHealth(queldaServerHealth),
      m_queldaServerVersion(queldaServerVersion),
      m_queldaServerMinProtocolVersion(queldaServerMinProtocolVersion),
      m_queldaServerMaxProtocolVersion(queldaServerMaxProtocolVersion),
      m_queldaServerUptimeInMillis(queldaServerUptimeInMillis),
      m_numberOfTcpConnections(numberOfTcpConnections),
      m_numberOfUserSessions(numberOfUserSessions) {}

ArgList ServerHealthResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(protocol_impl::ServerHealthSerializer::toByteArray(m_queldaServerHealth));
  args.appendString(m_queldaServerVersion);
  args.appendInt16(m_queldaServerMinProtocolVersion);
  args.appendInt16(m_queldaServerMaxProtocolVersion);
  args.appendInt64(m_queldaServerUptimeInMillis);
  args.appendInt32(m_numberOfTcpConnections);
  args.appendInt32(m_numberOfUserSessions);
  return args;
}

ServerHealthResponse ServerHealthResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray healthBytes;
  QString version;
  short minProtocolVersion = 0;
  short maxProtocolVersion = 0;
  bool ok = args.getInt32(0, &requestId) && args.getByteArray(1, &healthBytes) && args.getString(2, &version) &&
            args.getInt16(3, &minProtocolVersion) && args.getInt16(4, &maxProtocolVersion);
  long long uptimeInMillis = 0;
  int numberOfTcpConnections = 0;
  int numberOfUserSessions = 0;
  if (ok && args.size() >= kSizeWithUptimeAndCounts) {
    ok = args.getInt64(5, &uptimeInMillis) && args.getInt32(6, &numberOfTcpConnections) &&
         args.getInt32(7, &numberOfUserSessions);
  }
  if (!ok) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerHealthResponse();
  }
  QueldaServerHealth health;
  protocol_impl::ServerHealthSerializer::fromByteArray(healthBytes, &health);
  if (health.isNull()) {
    qCritical() << "Cannot create ChatServerHealth from QByteArray";
    return ServerHealthResponse();
  }
  return ServerHealthResponse(requestId, health, version, minProtocolVersion, maxProtocolVersion, uptimeInMillis,
                              numberOfTcpConnections, numberOfUserSessions);
}

QString ServerHealthResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ServerHealthResponse"), Response::toString());
  helper.append(QStringLiteral("m_queldaServerHealth.toString()"), m_queldaServerHealth.toString());
  helper.append(QStringLiteral("m_queldaServerVersion"), m_queldaServerVersion);
  helper.append(QStringLiteral("m_queldaServerMinProtocolVersion"), m_queldaServerMinProtocolVersion);
  helper.append(QStringLiteral("m_queldaServerMaxProtocolVersion"), m_queldaServerMaxProtocolVersion);
  helper.append(QStringLiteral("m_queldaServerUptimeInMillis"), m_queldaServerUptimeInMillis);
  helper.append(QStringLiteral("m_numberOfTcpConnections"), m_numberOfTcpConnections);
  helper.append(QStringLiteral("m_numberOfUserSessions"), m_numberOfUserSessions);
  return helper.toString();
}
