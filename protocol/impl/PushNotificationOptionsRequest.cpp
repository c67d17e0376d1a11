#include "protocol/PushNotificationOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

PushNotificationOptionsRequest::PushNotificationOptionsRequest()
    : Request(NetworkMessageType::PushNotificationOptionsRequest) {}

PushNotificationOptionsRequest::PushNotificationOptionsRequest(int requestId)
    : Request(NetworkMessageType::PushNotificationOptionsRequest, requestId) {}

ArgList PushNotificationOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

PushNotificationOptionsRequest PushNotificationOptionsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  if (!args.getInt32(0, &requestId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PushNotificationOptionsRequest();
  }
  return PushNotificationOptionsRequest(requestId);
}

QString PushNotificationOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("PushNotificationOptionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
