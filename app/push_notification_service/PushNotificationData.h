#pragma once
// What a push notification names: the server it came from, the room and the user.
#include <QByteArray>
#include <QMetaType>
#include <QString>

class PushNotificationData {
 public:
  // The null value: no notification.
  PushNotificationData() = default;
  PushNotificationData(const QByteArray& queldaServerId, qint64 roomId, qint64 userId);

  bool isNull() const { return m_isNull; }
  // The server's queldaServerId property.
  const QByteArray& queldaServerId() const { return m_queldaServerId; }
  qint64 roomId() const { return m_roomId; }
  qint64 userId() const { return m_userId; }

  bool operator==(const PushNotificationData& other) const;
  bool operator!=(const PushNotificationData& other) const { return !(*this == other); }

  QString toString() const;

 private:
  bool m_isNull = true;
  QByteArray m_queldaServerId;
  qint64 m_roomId = 0;
  qint64 m_userId = 0;
};

Q_DECLARE_METATYPE(PushNotificationData)
