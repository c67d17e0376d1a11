// The D-Bus back end against a private message bus started for this test executable, with the
// desktop's screen-saver service and GNOME's idle monitor stood in by small objects on their own
// connection and thread.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <atomic>

#include "platform/idle/impl/SystemIdleSource.h"
#include "support/PrivateDBus.h"

namespace {

// The class info sets the interface name that callers see on the bus, and the exported slot's name
// is the D-Bus method name, so neither can change without breaking the call.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  // Atomic because the test's thread sets it while the slot reads it on the service thread.
  std::atomic<bool> active{false};

 public slots:
  bool GetActive() { return active.load(); }
};

class FakeIdleMonitor : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")

 public:
  std::atomic<quint64> idle{0};

 public slots:
  quint64 GetIdletime() { return idle.load(); }
};

// GoogleTest owns the environment and sets it up before the first test runs.
const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

class DBusIdleTest : public ::testing::Test {
 protected:
  QThread serviceThread;
  FakeScreenSaver screenSaver;
  FakeIdleMonitor idleMonitor;
  QString connectionName = "quelda-fake-desktop";

  // Without a private bus the test is skipped, or fails where the bus is required. TearDown runs
  // in both cases, and quitting and waiting for a thread that never started returns at once.
  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    serviceThread.start();
    // The slots run on the thread the object lives in. On the test's thread they could not answer
    // while that thread waits for the reply.
    screenSaver.moveToThread(&serviceThread);
    idleMonitor.moveToThread(&serviceThread);
  }
  void TearDown() override {
    // The connection goes first, so that no call can still reach the objects once their thread has
    // stopped.
    QDBusConnection::disconnectFromBus(connectionName);
    serviceThread.quit();
    serviceThread.wait();
  }
  QDBusConnection desktop() {
    return QDBusConnection::connectToBus(PrivateDBus::address, connectionName);
  }
};

TEST_F(DBusIdleTest, ScreenSaverStateComesFromTheSessionService) {
  EXPECT_FALSE(platform_idle_impl::dbusScreenSaverActive());  // no service: not active
  QDBusConnection bus = desktop();
  ASSERT_TRUE(bus.isConnected());
  ASSERT_TRUE(bus.registerObject("/org/freedesktop/ScreenSaver", &screenSaver, QDBusConnection::ExportAllSlots));
  // The name is claimed after the object is registered, so whoever sees the service also finds its
  // object.
  ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
  EXPECT_FALSE(platform_idle_impl::dbusScreenSaverActive());
  screenSaver.active = true;
  EXPECT_TRUE(platform_idle_impl::dbusScreenSaverActive());
}

TEST_F(DBusIdleTest, IdleTimeComesFromTheIdleMonitor) {
  EXPECT_EQ(platform_idle_impl::makeDBusInputClock(), nullptr);  // no monitor on the bus
  QDBusConnection bus = desktop();
  ASSERT_TRUE(bus.registerObject("/org/gnome/Mutter/IdleMonitor/Core", &idleMonitor, QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(bus.registerService("org.gnome.Mutter.IdleMonitor"));
  auto clock = platform_idle_impl::makeDBusInputClock();
  ASSERT_NE(clock, nullptr);
  // Set after the clock was made, so the expected value shows that the clock asks the monitor at
  // the time of the call.
  idleMonitor.idle = 901234;
  EXPECT_EQ(clock->millisSinceLastInput(), 901234);
  bus.unregisterService("org.gnome.Mutter.IdleMonitor");
  EXPECT_EQ(clock->millisSinceLastInput(), 0);  // the monitor went away: nothing to tell
}

}  // namespace

#include "DBusIdleTest.moc"
