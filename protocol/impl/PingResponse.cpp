#include "protocol/PingResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

PingResponse::PingResponse() : Response(NetworkMessageType::PingResponse) {}

PingResponse::PingResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::PingResponse, requestId, error) {}

PingResponse::PingResponse(int requestId, long long clientTimestampUtcInMillis, long long serverTimestampUtcInMillis)
    : Response(NetworkMessageType::PingResponse, requestId, ResponseError()),
      m_clientTimestampUtcInMillis(clientTimestampUtcInMillis),
      m_serverTimestampUtcInMillis(serverTimestampUtcInMillis) {}

ArgList PingResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_clientTimestampUtcInMillis);
  args.appendInt64(m_serverTimestampUtcInMillis);
  return args;
}

PingResponse PingResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long clientTimestamp = 0;
  long long serverTimestamp = 0;
  const bool ok = args.getInt32(0, &requestId) && args.getInt64(1, &clientTimestamp) &&
                  (args.size() < 3 || args.getInt64(2, &serverTimestamp));
  if (!ok) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PingResponse();
  }
  return PingResponse(requestId, clientTimestamp, serverTimestamp);
}

QString PingResponse::toString() const {
  ToStringHelper helper(QStringLiteral("PingResponse"), Response::toString());
  helper.append(QStringLiteral("m_clientTimestampUtcInMillis"), m_clientTimestampUtcInMillis);
  helper.append(QStringLiteral("m_serverTimestampUtcInMillis"), m_serverTimestampUtcInMillis);
  return helper.toString();
}
