#include "protocol/LogoutRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

LogoutRequest::LogoutRequest() : Request(NetworkMessageType::LogoutRequest) {}

LogoutRequest::LogoutRequest(int requestId) : Request(NetworkMessageType::LogoutRequest, requestId) {}

ArgList LogoutRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

LogoutRequest LogoutRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return LogoutRequest();
  }
  return LogoutRequest(requestId);
}

QString LogoutRequest::toString() const {
  ToStringHelper helper(QStringLiteral("LogoutRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
