#include "protocol/PingTimesRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

PingTimesRequest::PingTimesRequest() : Request(NetworkMessageType::PingTimesRequest) {}

PingTimesRequest::PingTimesRequest(int requestId, int maxPingTimesCount)
    : Request(NetworkMessageType::PingTimesRequest, requestId), m_maxPingTimesCount(maxPingTimesCount) {}

ArgList PingTimesRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(m_maxPingTimesCount);
  return args;
}

PingTimesRequest PingTimesRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  int maxPingTimesCount = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt32(1, &maxPingTimesCount)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PingTimesRequest();
  }
  return PingTimesRequest(requestId, maxPingTimesCount);
}

QString PingTimesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("PingTimesRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_maxPingTimesCount"), m_maxPingTimesCount);
  return helper.toString();
}
