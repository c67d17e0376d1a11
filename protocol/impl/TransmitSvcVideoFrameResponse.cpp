/*
 * Answers a video frame request with the request's id and a server time in milliseconds. The two
 * arguments are read back by position, so their order in toArgs is part of the format.
 */
#include "protocol/TransmitSvcVideoFrameResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

TransmitSvcVideoFrameResponse::TransmitSvcVideoFrameResponse()
    : Response(NetworkMessageType::TransmitSvcVideoFrameResponse) {}

// A default ResponseError is passed to the base. toArgs does not send it, and fromArgs gets the
// same default again by using this constructor.
TransmitSvcVideoFrameResponse::TransmitSvcVideoFrameResponse(int requestId, long long serverUtcTimestampInMillis)
    : Response(NetworkMessageType::TransmitSvcVideoFrameResponse, requestId, ResponseError()),
      m_serverUtcTimestampInMillis(serverUtcTimestampInMillis) {}

ArgList TransmitSvcVideoFrameResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  // The timestamp needs the 64-bit form: current UTC milliseconds since 1970 are far beyond the
  // 32-bit range.
  args.appendInt64(m_serverUtcTimestampInMillis);
  return args;
}

TransmitSvcVideoFrameResponse TransmitSvcVideoFrameResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long serverUtcTimestampInMillis = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &serverUtcTimestampInMillis)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TransmitSvcVideoFrameResponse();
  }
  return TransmitSvcVideoFrameResponse(requestId, serverUtcTimestampInMillis);
}

QString TransmitSvcVideoFrameResponse::toString() const {
  // The base class text is handed to the helper, so only the field added by this class is appended
  // below.
  ToStringHelper helper(QStringLiteral("TransmitSvcVideoFrameResponse"), Response::toString());
  helper.append(QStringLiteral("m_serverUtcTimestampInMillis"), m_serverUtcTimestampInMillis);
  return helper.toString();
}
