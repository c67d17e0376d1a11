#include "app/push_notification_service/PushNotificationService.h"

#include "app/push_notification_service/impl/PushNotificationServiceImpl.h"
#include "core/prime/ToStringHelper.h"

PushNotificationData::PushNotificationData(const QByteArray& queldaServerId, qint64 roomId, qint64 userId)
    : m_isNull(false), m_queldaServerId(queldaServerId), m_roomId(roomId), m_userId(userId) {}

bool PushNotificationData::operator==(const PushNotificationData& other) const {
  return m_isNull == other.m_isNull && m_queldaServerId == other.m_queldaServerId && m_roomId == other.m_roomId &&
         m_userId == other.m_userId;
}

QString PushNotificationData::toString() const {
  ToStringHelper helper(QStringLiteral("PushNotificationData"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_queldaServerId"), QString::fromLatin1(m_queldaServerId.toHex()));
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}

PushNotificationService* PushNotificationService::global() {
  // Without a parent and never deleted before the process ends: networks of every profile ask it.
  static push_notification_service_impl::PushNotificationServiceImpl instance;
  return &instance;
}

#include "app/push_notification_service/moc_PushNotificationService.cpp"
#include "app/push_notification_service/impl/moc_PushNotificationServiceImpl.cpp"
