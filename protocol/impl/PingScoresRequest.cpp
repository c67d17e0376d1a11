#include "protocol/PingScoresRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

PingScoresRequest::PingScoresRequest() : Request(NetworkMessageType::PingScoresRequest) {}

PingScoresRequest::PingScoresRequest(int requestId) : Request(NetworkMessageType::PingScoresRequest, requestId) {}

ArgList PingScoresRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

PingScoresRequest PingScoresRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PingScoresRequest();
  }
  return PingScoresRequest(requestId);
}

QString PingScoresRequest::toString() const {
  ToStringHelper helper(QStringLiteral("PingScoresRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
