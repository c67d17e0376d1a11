#pragma once
// Whether the server sends push notifications.
#include <QByteArray>
#include <QString>

class PushNotificationOptions {
 public:
  // The null record: push notifications off.
  PushNotificationOptions() = default;
  explicit PushNotificationOptions(bool isPushNotificationsEnabled);

  bool isNull() const { return m_isNull; }
  bool isPushNotificationsEnabled() const { return m_isPushNotificationsEnabled; }

  // Push notifications on.
  static const PushNotificationOptions& defaultValue();

  // One Bool, also for the null record (false).
  QByteArray toByteArray() const;
  // Unreadable bytes, empty ones included, are logged and give the null record.
  static PushNotificationOptions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const PushNotificationOptions& other) const {
    return m_isNull == other.m_isNull && m_isPushNotificationsEnabled == other.m_isPushNotificationsEnabled;
  }
  bool operator!=(const PushNotificationOptions& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  bool m_isPushNotificationsEnabled = false;
};
