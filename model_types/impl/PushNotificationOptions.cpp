/*
 * Keeps the push notification switch and converts it to and from bytes. Writer and reader must
 * agree on the sequence of values, which is a single bool.
 */
#include "model_types/PushNotificationOptions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

PushNotificationOptions::PushNotificationOptions(bool isPushNotificationsEnabled)
    : m_isNull(false), m_isPushNotificationsEnabled(isPushNotificationsEnabled) {}

const PushNotificationOptions& PushNotificationOptions::defaultValue() {
  // One shared instance with notifications enabled, created on first use.
  static const PushNotificationOptions options(true);
  return options;
}

QByteArray PushNotificationOptions::toByteArray() const {
  ArgList args;
  args.appendBool(m_isPushNotificationsEnabled);
  return args.data();
}

PushNotificationOptions PushNotificationOptions::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  const bool isPushNotificationsEnabled = reader.nextBool();
  // The error is checked after the read, so the bool must not be used before this test. Bad bytes
  // give a default-constructed object, not defaultValue().
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return PushNotificationOptions();
  }
  return PushNotificationOptions(isPushNotificationsEnabled);
}

QString PushNotificationOptions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_isPushNotificationsEnabled"), m_isPushNotificationsEnabled);
  return helper.toString();
}
