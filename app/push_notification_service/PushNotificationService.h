#pragma once
// The application-wide holder of the push device token that the login sends to the server, and
// of the push notification that activated the application. Every profile's network is
// registered with it when it is made.
#include <QObject>
#include <QString>

#include "app/push_notification_service/PushNotificationData.h"

class Network;

class PushNotificationService : public QObject {
  Q_OBJECT

 public:
  // The one instance, made on first use and kept until the process ends.
  static PushNotificationService* global();

  virtual bool hasPushNotification() const = 0;
  // The null value when no notification is pending.
  virtual PushNotificationData notificationData() const = 0;
  // Asks the platform for a device token; deviceTokenUpdated() brings it.
  virtual void registerForPushNotifications() = 0;
  // Empty while the platform gave none.
  virtual QString deviceToken() const = 0;
  // Not owned.
  virtual void addNetwork(Network* network) = 0;

 signals:
  void deviceTokenUpdated(const QString& deviceToken);
  void pushNotificationActivated(const PushNotificationData& data);

 protected:
  PushNotificationService() = default;
};
