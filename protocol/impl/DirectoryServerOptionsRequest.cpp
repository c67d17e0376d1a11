#include "protocol/DirectoryServerOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

DirectoryServerOptionsRequest::DirectoryServerOptionsRequest()
    : Request(NetworkMessageType::DirectoryServerOptionsRequest) {}

DirectoryServerOptionsRequest::DirectoryServerOptionsRequest(int requestId)
    : Request(NetworkMessageType::DirectoryServerOptionsRequest, requestId) {}

ArgList DirectoryServerOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

DirectoryServerOptionsRequest DirectoryServerOptionsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DirectoryServerOptionsRequest();
  }
  return DirectoryServerOptionsRequest(requestId);
}

QString DirectoryServerOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DirectoryServerOptionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
