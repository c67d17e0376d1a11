#include "protocol/HandshakeRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

HandshakeRequest::HandshakeRequest() : Request(NetworkMessageType::HandshakeRequest) {}

HandshakeRequest::HandshakeRequest(int requestId, int clientProtocolVersion, const HostPort& queldaServerHostPort,
                                   const FlatSet<short>& networkMessageTypesSupportedByClient)
    : Request(NetworkMessageType::HandshakeRequest, requestId),
      m_clientProtocolVersion(clientProtocolVersion),
      m_queldaServerHostPort(queldaServerHostPort),
      m_networkMessageTypesSupportedByClient(networkMessageTypesSupportedByClient) {}

ArgList HandshakeRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(m_clientProtocolVersion);
  args.appendString(m_queldaServerHostPort.host());
  args.appendUInt16(m_queldaServerHostPort.port());
  args.appendInt16List(m_networkMessageTypesSupportedByClient.list());
  return args;
}

HandshakeRequest HandshakeRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const int clientProtocolVersion = reader.nextInt32();
  QString host;
  unsigned short port = 0;
  if (reader.hasNext()) {
    host = reader.nextString();
    port = reader.nextUInt16();
  }
  QList<short> types;
  if (reader.hasNext()) {
    types = reader.nextInt16List();
    FlatSet<short>::sortAndRemoveDuplicates(&types);
  }
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return HandshakeRequest();
  }
  return HandshakeRequest(requestId, clientProtocolVersion, HostPort(host, port), FlatSet<short>(types));
}

QString HandshakeRequest::toString() const {
  ToStringHelper helper(QStringLiteral("HandshakeRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_clientProtocolVersion"), m_clientProtocolVersion);
  helper.append(QStringLiteral("m_queldaServerHostPort.toString()"), m_queldaServerHostPort.toString());
  helper.append(QStringLiteral("m_networkMessageTypesSupportedByClient"), m_networkMessageTypesSupportedByClient);
  return helper.toString();
}
