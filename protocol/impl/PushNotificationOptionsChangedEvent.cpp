#include "protocol/PushNotificationOptionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

PushNotificationOptionsChangedEvent::PushNotificationOptionsChangedEvent()
    : NetworkMessage(NetworkMessageType::PushNotificationOptionsChangedEvent, true) {}

PushNotificationOptionsChangedEvent::PushNotificationOptionsChangedEvent(
    const PushNotificationOptions& pushNotificationOptions)
    : NetworkMessage(NetworkMessageType::PushNotificationOptionsChangedEvent, false),
      m_pushNotificationOptions(pushNotificationOptions) {}

ArgList PushNotificationOptionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_pushNotificationOptions.toByteArray());
  return args;
}

PushNotificationOptionsChangedEvent PushNotificationOptionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray pushNotificationOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PushNotificationOptionsChangedEvent();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return PushNotificationOptionsChangedEvent(PushNotificationOptions::fromByteArray(pushNotificationOptionsBytes));
}

QString PushNotificationOptionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("PushNotificationOptionsChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_pushNotificationOptions.toString()"), m_pushNotificationOptions.toString());
  return helper.toString();
}
