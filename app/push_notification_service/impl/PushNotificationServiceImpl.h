#pragma once
// The desktop implementation: this platform has no push service, so there is never a token nor a
// notification, networks are not kept, and the signals are never emitted.
#include "app/push_notification_service/PushNotificationService.h"

namespace push_notification_service_impl {

class PushNotificationServiceImpl : public PushNotificationService {
  Q_OBJECT

 public:
  PushNotificationServiceImpl() = default;

  bool hasPushNotification() const override { return false; }
  PushNotificationData notificationData() const override { return PushNotificationData(); }
  void registerForPushNotifications() override {}
  QString deviceToken() const override { return QString(); }
  void addNetwork(Network*) override {}
};

}  // namespace push_notification_service_impl
