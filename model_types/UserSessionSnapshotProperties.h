#pragma once
// What is needed to reach a session's device by push notification. The tokens and the key are
// secrets of the device: the debug text leaves them out, their lengths too.
#include <QByteArray>
#include <QString>

#include "model_types/ClientType.h"

class UserSessionSnapshotProperties {
 public:
  UserSessionSnapshotProperties() = default;
  UserSessionSnapshotProperties(ClientType clientType, const QString& clientDeviceToken,
                                const QString& voIpDeviceToken, const QByteArray& pushNotificationEncryptionKey,
                                bool isUseProductionAPNs);

  ClientType clientType() const { return m_clientType; }
  const QString& clientDeviceToken() const { return m_clientDeviceToken; }
  const QString& voIpDeviceToken() const { return m_voIpDeviceToken; }
  const QByteArray& pushNotificationEncryptionKey() const { return m_pushNotificationEncryptionKey; }
  // Push notifications go to the production environment of the Apple Push Notification service.
  bool isUseProductionAPNs() const { return m_isUseProductionAPNs; }

  // Every key, default values included.
  QByteArray toByteArray() const;
  // Unreadable bytes give the defaults silently. A missing or mistyped client type reads as -1,
  // which ClientType::fromInt logs and turns into Unknown; the other keys fall back silently.
  static UserSessionSnapshotProperties fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const UserSessionSnapshotProperties& other) const;
  bool operator!=(const UserSessionSnapshotProperties& other) const { return !(*this == other); }

 private:
  ClientType m_clientType = ClientType::Unknown;
  QString m_clientDeviceToken;
  QString m_voIpDeviceToken;
  QByteArray m_pushNotificationEncryptionKey;
  bool m_isUseProductionAPNs = false;
};
