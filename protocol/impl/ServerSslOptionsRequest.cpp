#include "protocol/ServerSslOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

ServerSslOptionsRequest::ServerSslOptionsRequest() : Request(NetworkMessageType::ServerSslOptionsRequest) {}

ServerSslOptionsRequest::ServerSslOptionsRequest(int requestId)
    : Request(NetworkMessageType::ServerSslOptionsRequest, requestId) {}

ArgList ServerSslOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

ServerSslOptionsRequest ServerSslOptionsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ServerSslOptionsRequest();
  }
  return ServerSslOptionsRequest(requestId);
}

QString ServerSslOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ServerSslOptionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
