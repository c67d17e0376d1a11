#include "protocol/PushNotificationOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

PushNotificationOptionsResponse::PushNotificationOptionsResponse()
    : Response(NetworkMessageType::PushNotificationOptionsResponse) {}

PushNotificationOptionsResponse::PushNotificationOptionsResponse(int requestId, const ResponseError& error,
                                                                 const PushNotificationOptions& pushNotificationOptions)
    : Response(NetworkMessageType::PushNotificationOptionsResponse, requestId, error),
      m_pushNotificationOptions(pushNotificationOptions) {}

ArgList PushNotificationOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendByteArray(m_pushNotificationOptions.toByteArray());
  return args;
}

PushNotificationOptionsResponse PushNotificationOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const QByteArray pushNotificationOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PushNotificationOptionsResponse();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return PushNotificationOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes),
                                         PushNotificationOptions::fromByteArray(pushNotificationOptionsBytes));
}

QString PushNotificationOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("PushNotificationOptionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_pushNotificationOptions.toString()"), m_pushNotificationOptions.toString());
  return helper.toString();
}
