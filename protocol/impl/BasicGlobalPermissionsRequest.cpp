#include "protocol/BasicGlobalPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicGlobalPermissionsRequest::BasicGlobalPermissionsRequest()
    : Request(NetworkMessageType::BasicGlobalPermissionsRequest) {}

BasicGlobalPermissionsRequest::BasicGlobalPermissionsRequest(int requestId)
    : Request(NetworkMessageType::BasicGlobalPermissionsRequest, requestId) {}

ArgList BasicGlobalPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

BasicGlobalPermissionsRequest BasicGlobalPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicGlobalPermissionsRequest();
  }
  return BasicGlobalPermissionsRequest(requestId);
}

QString BasicGlobalPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("BasicGlobalPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
