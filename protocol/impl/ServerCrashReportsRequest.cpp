#include "protocol/ServerCrashReportsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ServerCrashReportsRequest::ServerCrashReportsRequest() : Request(NetworkMessageType::ServerCrashReportsRequest) {}

ServerCrashReportsRequest::ServerCrashReportsRequest(int requestId, int limit)
    : Request(NetworkMessageType::ServerCrashReportsRequest, requestId), m_limit(limit) {}

ArgList ServerCrashReportsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(m_limit);
  return args;
}

ServerCrashReportsRequest ServerCrashReportsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const int limit = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerCrashReportsRequest();
  }
  return ServerCrashReportsRequest(requestId, limit);
}

QString ServerCrashReportsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ServerCrashReportsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_limit"), m_limit);
  return helper.toString();
}
