#include "protocol/SetPushNotificationOptionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPushNotificationOptionsRequest::SetPushNotificationOptionsRequest()
    : Request(NetworkMessageType::SetPushNotificationOptionsRequest) {}

SetPushNotificationOptionsRequest::SetPushNotificationOptionsRequest(
    int requestId, const PushNotificationOptions& pushNotificationOptions)
    : Request(NetworkMessageType::SetPushNotificationOptionsRequest, requestId),
      m_pushNotificationOptions(pushNotificationOptions) {}

ArgList SetPushNotificationOptionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_pushNotificationOptions.toByteArray());
  return args;
}

SetPushNotificationOptionsRequest SetPushNotificationOptionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray pushNotificationOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPushNotificationOptionsRequest();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SetPushNotificationOptionsRequest(requestId,
                                           PushNotificationOptions::fromByteArray(pushNotificationOptionsBytes));
}

QString SetPushNotificationOptionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetPushNotificationOptionsRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_pushNotificationOptions.toString()"), m_pushNotificationOptions.toString());
  return helper.toString();
}
