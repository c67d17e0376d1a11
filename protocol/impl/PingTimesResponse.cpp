#include "protocol/PingTimesResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

PingTimesResponse::PingTimesResponse() : Response(NetworkMessageType::PingTimesResponse) {}

PingTimesResponse::PingTimesResponse(int requestId, const PingTimes& pingTimes)
    : Response(NetworkMessageType::PingTimesResponse, requestId, ResponseError()), m_pingTimes(pingTimes) {}

ArgList PingTimesResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  const PingTimes::Map& map = m_pingTimes.roundTripTimesByUserId();
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendInt16List(it.value());
  }
  return args;
}

PingTimesResponse PingTimesResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PingTimesResponse();
  }
  PingTimes pingTimes;
  for (long long i = 1; i < args.size(); i += 2) {
    long long userId = 0;
    QList<short> roundTripTimes;
    args.getInt64(i, &userId);
    args.getInt16List(i + 1, &roundTripTimes);
    pingTimes.insert(userId, roundTripTimes);
  }
  return PingTimesResponse(requestId, pingTimes);
}

QString PingTimesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("PingTimesResponse"), Response::toString());
  helper.append(QStringLiteral("m_pingTimes.toString()"), m_pingTimes.toString());
  return helper.toString();
}
