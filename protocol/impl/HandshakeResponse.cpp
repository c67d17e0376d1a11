#include "protocol/HandshakeResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

HandshakeResponse::HandshakeResponse() : Response(NetworkMessageType::HandshakeResponse) {}

HandshakeResponse::HandshakeResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::HandshakeResponse, requestId, error) {}

HandshakeResponse::HandshakeResponse(int requestId, const ResponseError& error,
                                     short minProtocolVersionSupportedByServer,
                                     short maxProtocolVersionSupportedByServer, const HostPort& redirectHostPort,
                                     const QByteArray& queldaServerId,
                                     const FlatSet<short>& networkMessageTypesSupportedByServer)
    : Response(NetworkMessageType::HandshakeResponse, requestId, error),
      m_minProtocolVersionSupportedByServer(minProtocolVersionSupportedByServer),
      m_maxProtocolVersionSupportedByServer(maxProtocolVersionSupportedByServer),
      m_redirectHostPort(redirectHostPort),
      m_queldaServerId(queldaServerId),
      m_networkMessageTypesSupportedByServer(networkMessageTypesSupportedByServer) {}

ArgList HandshakeResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt16(m_minProtocolVersionSupportedByServer);
  args.appendInt16(m_maxProtocolVersionSupportedByServer);
  args.appendString(m_redirectHostPort.host());
  args.appendUInt16(m_redirectHostPort.port());
  args.appendByteArray(m_queldaServerId);
  args.appendInt16List(m_networkMessageTypesSupportedByServer.list());
  return args;
}

HandshakeResponse HandshakeResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const short minVersion = reader.nextInt16();
  const short maxVersion = reader.nextInt16();
  const QString redirectHost = reader.nextString();
  const unsigned short redirectPort = reader.nextUInt16();
  QByteArray serverId;
  if (reader.hasNext()) {
    serverId = reader.nextByteArray();
  }
  QList<short> types;
  if (reader.hasNext()) {
    types = reader.nextInt16List();
    FlatSet<short>::sortAndRemoveDuplicates(&types);
  }
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return HandshakeResponse();
  }
  const HostPort redirect(redirectHost, redirectPort);
  return HandshakeResponse(requestId, ResponseError::fromByteArray(errorBytes), minVersion, maxVersion,
                           redirect.isValid() ? redirect : HostPort(), serverId, FlatSet<short>(types));
}

QString HandshakeResponse::toString() const {
  ToStringHelper helper(QStringLiteral("HandshakeResponse"), Response::toString());
  helper.append(QStringLiteral("m_minProtocolVersionSupportedByServer"), m_minProtocolVersionSupportedByServer);
  helper.append(QStringLiteral("m_maxProtocolVersionSupportedByServer"), m_maxProtocolVersionSupportedByServer);
  helper.append(QStringLiteral("m_redirectHostPort.toString()"), m_redirectHostPort.toString());
  helper.append(QStringLiteral("QString(m_queldaServerId.toHex())"), QString::fromLatin1(m_queldaServerId.toHex()));
  helper.append(QStringLiteral("m_networkMessageTypesSupportedByServer"), m_networkMessageTypesSupportedByServer);
  return helper.toString();
}
