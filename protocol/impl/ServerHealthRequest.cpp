#include "protocol/ServerHealthRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ServerHealthRequest::ServerHealthRequest() : Request(NetworkMessageType::ServerHealthRequest) {}

ServerHealthRequest::ServerHealthRequest(int requestId) : Request(NetworkMessageType::ServerHealthRequest, requestId) {}

ArgList ServerHealthRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

ServerHealthRequest ServerHealthRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerHealthRequest();
  }
  return ServerHealthRequest(requestId);
}

QString ServerHealthRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ServerHealthRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
