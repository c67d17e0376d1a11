#include "protocol/PingRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

PingRequest::PingRequest() : Request(NetworkMessageType::PingRequest) {}

PingRequest::PingRequest(int requestId, long long clientTimestampUtcInMillis, short previousRoundTripTimeInMillis)
    : Request(NetworkMessageType::PingRequest, requestId),
      m_clientTimestampUtcInMillis(clientTimestampUtcInMillis),
      m_previousRoundTripTimeInMillis(previousRoundTripTimeInMillis) {}

ArgList PingRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_clientTimestampUtcInMillis);
  args.appendInt16(m_previousRoundTripTimeInMillis);
  return args;
}

PingRequest PingRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long clientTimestamp = 0;
  short previousRoundTripTime = 0;
  const bool ok = args.getInt32(0, &requestId) && args.getInt64(1, &clientTimestamp) &&
                  (args.size() < 3 || args.getInt16(2, &previousRoundTripTime));
  if (!ok) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PingRequest();
  }
  return PingRequest(requestId, clientTimestamp, previousRoundTripTime);
}

QString PingRequest::toString() const {
  ToStringHelper helper(QStringLiteral("PingRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_clientTimestampUtcInMillis"), m_clientTimestampUtcInMillis);
  helper.append(QStringLiteral("m_previousRoundTripTimeInMillis"), m_previousRoundTripTimeInMillis);
  return helper.toString();
}
