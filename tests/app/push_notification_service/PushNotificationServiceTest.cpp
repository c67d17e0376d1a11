// Without a platform push service the holder is one process-wide object that never has a token or
// a notification, keeps no network and never signals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "app/push_notification_service/PushNotificationService.h"
#include "support/QtPrinters.h"

namespace {

TEST(PushNotificationServiceTest, TheDesktopServiceHoldsNothingAndNeverSignals) {
  PushNotificationService* service = PushNotificationService::global();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(PushNotificationService::global(), service) << "one instance for the process";
  EXPECT_EQ(service->parent(), nullptr);
  // The spies are set up before the calls below, so a signal sent directly from one of them would
  // be counted too.
  QSignalSpy tokens(service, &PushNotificationService::deviceTokenUpdated);
  QSignalSpy activations(service, &PushNotificationService::pushNotificationActivated);

  // The address points to no object, so reading through it would most likely crash the test
  // instead of passing unnoticed.
  auto* network = reinterpret_cast<Network*>(0x1);  // never used: the service keeps no network
  service->addNetwork(network);
  // A repeated network and a null one are both accepted without effect.
  service->addNetwork(network);
  service->addNetwork(nullptr);
  service->registerForPushNotifications();
  // Gives queued work a chance to run before the counts are read.
  QCoreApplication::processEvents();

  EXPECT_FALSE(service->hasPushNotification());
  EXPECT_TRUE(service->notificationData().isNull());
  EXPECT_EQ(service->deviceToken(), QString());
  EXPECT_EQ(tokens.count(), 0);
  EXPECT_EQ(activations.count(), 0);
}

// Each unequal pair differs in one field, so leaving any field out of the comparison fails its own
// line.
TEST(PushNotificationServiceTest, NotificationDataComparesAllItsFields) {
  const PushNotificationData data(QByteArray("server-1"), 601, 501);
  EXPECT_FALSE(data.isNull());
  EXPECT_EQ(data, PushNotificationData(QByteArray("server-1"), 601, 501));
  EXPECT_NE(data, PushNotificationData(QByteArray("server-2"), 601, 501));
  EXPECT_NE(data, PushNotificationData(QByteArray("server-1"), 602, 501));
  EXPECT_NE(data, PushNotificationData(QByteArray("server-1"), 601, 502));
  EXPECT_NE(PushNotificationData(), PushNotificationData(QByteArray(), 0, 0)) << "null differs from zero";
  // The server id is printed as hexadecimal bytes: "s" is 73, "e" is 65, and the closing "-1" is
  // 2d31.
  EXPECT_EQ(data.toString(),
            "PushNotificationData[m_queldaServerId=7365727665722d31, m_roomId=601, m_userId=501]");
}

}  // namespace
