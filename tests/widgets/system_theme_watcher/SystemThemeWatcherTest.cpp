// The theme watcher against a desktop portal stood in on the test's private session bus: the
// portal object lives on a thread and a connection of its own, as the real one is another process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

#include "support/PrivateDBus.h"
#include "widgets/system_theme_watcher/SystemThemeWatcher.h"

namespace system_theme_watcher_test {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
constexpr uint kNoPreference = 0;
constexpr uint kPreferDark = 1;
constexpr uint kPreferLight = 2;
constexpr int kWaitMs = 5000;

class FakePortalSettings : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  std::atomic<uint> colorScheme{kNoPreference};
  std::atomic<int> reads{0};

 public slots:
  // As the portal's own Read: the value wrapped in a second variant.
  QDBusVariant Read(const QString& nameSpace, const QString& key) {
    ++reads;
    if (nameSpace != kAppearance || key != kColorScheme) return QDBusVariant(QString());
    return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme.load())));
  }
};

class SystemThemeWatcherTest : public ::testing::Test {
 protected:
  QThread portalThread;
  FakePortalSettings portal;
  const QString portalConnection = QStringLiteral("quelda-fake-portal");

  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    portalThread.start();
    portal.moveToThread(&portalThread);
  }
  void TearDown() override {
    stopPortal();
    portalThread.quit();
    portalThread.wait();
  }

  QDBusConnection portalBus() { return QDBusConnection::connectToBus(PrivateDBus::address, portalConnection); }

  void startPortal() {
    QDBusConnection bus = portalBus();
    ASSERT_TRUE(bus.registerObject(kPortalPath, &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(kPortalService));
  }

  // The portal quits, and the watcher's connection has heard of it before anything else happens.
  // Qt keeps the owner of a watched name per connection and takes every owner change it receives
  // for the latest; it holds the session bus's signals back until the event loop first runs. A
  // departure still unheard when the next portal is watched would therefore be taken for the new
  // portal's and its signals dropped as coming from a stranger.
  void stopPortal() {
    QDBusConnection watched = QDBusConnection::sessionBus();
    if (!watched.interface()->isServiceRegistered(kPortalService)) {
      QDBusConnection::disconnectFromBus(portalConnection);
      return;
    }
    QDBusServiceWatcher departure(kPortalService, watched, QDBusServiceWatcher::WatchForUnregistration);
    QSignalSpy gone(&departure, &QDBusServiceWatcher::serviceUnregistered);
    // A round trip on the same connection: the bus applies the watch before the portal quits.
    ASSERT_TRUE(watched.interface()->isServiceRegistered(kPortalService));
    QDBusConnection::disconnectFromBus(portalConnection);
    EXPECT_TRUE(gone.count() > 0 || gone.wait(kWaitMs)) << "the portal's departure never reached the watcher";
  }

  // What the portal announces after the user switched the desktop's appearance.
  void announce(const QString& nameSpace, const QString& key, uint value) {
    QDBusMessage signal = QDBusMessage::createSignal(kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"));
    signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
    ASSERT_TRUE(portalBus().send(signal));
  }
  void switchTo(uint value) {
    portal.colorScheme = value;
    announce(kAppearance, kColorScheme, value);
  }
};

TEST_F(SystemThemeWatcherTest, WithoutPortalNothingIsSupportedAndTheThemeIsLight) {
  EXPECT_FALSE(SystemThemeWatcher::isWatcherSupported());
  SystemThemeWatcher watcher;
  EXPECT_FALSE(watcher.isDarkTheme());
  EXPECT_FALSE(watcher.property("darkTheme").toBool());
}

TEST_F(SystemThemeWatcherTest, APortalThatAnswersIsSupportedAndAskedAnewEachTime) {
  startPortal();
  EXPECT_TRUE(SystemThemeWatcher::isWatcherSupported());
  SystemThemeWatcher watcher;
  EXPECT_FALSE(watcher.isDarkTheme());
  // Read before any change signal arrives: the watcher asks, it does not answer from memory.
  portal.colorScheme = kPreferDark;
  EXPECT_TRUE(watcher.isDarkTheme());
  EXPECT_TRUE(watcher.property("darkTheme").toBool());
  portal.colorScheme = kPreferLight;
  EXPECT_FALSE(watcher.isDarkTheme());
}

TEST_F(SystemThemeWatcherTest, EachChangeOfTheSchemeIsAnnouncedOnceOnTheGuiThread) {
  startPortal();
  SystemThemeWatcher watcher;
  QSignalSpy spy(&watcher, &SystemThemeWatcher::darkThemeChanged);
  QList<QThread*> deliveryThreads;
  QObject::connect(&watcher, &SystemThemeWatcher::darkThemeChanged, &watcher,
          [&deliveryThreads] { deliveryThreads.append(QThread::currentThread()); }, Qt::DirectConnection);

  switchTo(kPreferDark);
  ASSERT_TRUE(spy.wait(kWaitMs));
  // Repeats and other settings change nothing; were they taken for the scheme, each would flip it.
  switchTo(kPreferDark);
  announce(kAppearance, QStringLiteral("accent-color"), kNoPreference);
  switchTo(kPreferDark);
  announce(QStringLiteral("org.gnome.desktop.interface"), kColorScheme, kNoPreference);
  switchTo(kPreferDark);
  // Light by another value than the one it started with: only dark or not counts.
  switchTo(kPreferLight);
  ASSERT_TRUE(spy.wait(kWaitMs));
  switchTo(kNoPreference);
  switchTo(kPreferDark);
  ASSERT_TRUE(spy.wait(kWaitMs));

  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).toBool(), true);
  EXPECT_EQ(spy.at(1).at(0).toBool(), false);
  EXPECT_EQ(spy.at(2).at(0).toBool(), true);
  EXPECT_EQ(deliveryThreads, QList<QThread*>(3, QCoreApplication::instance()->thread()));
}

TEST_F(SystemThemeWatcherTest, AfterThePortalRestartsItsChangesAreStillAnnounced) {
  startPortal();
  SystemThemeWatcher watcher;
  QSignalSpy spy(&watcher, &SystemThemeWatcher::darkThemeChanged);
  switchTo(kPreferDark);
  ASSERT_TRUE(spy.wait(kWaitMs));

  // Another process takes the name: only its signals are the portal's now.
  stopPortal();
  startPortal();
  switchTo(kPreferLight);
  ASSERT_TRUE(spy.wait(kWaitMs));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(0).toBool(), false);
}

TEST_F(SystemThemeWatcherTest, TheSignalIsQueuedFromWhicheverThreadNoticedTheChange) {
  SystemThemeWatcher watcher;
  QSignalSpy spy(&watcher, &SystemThemeWatcher::darkThemeChanged);
  watcher.emitDarkThemeChanged(true);
  EXPECT_EQ(spy.count(), 0);

  QThread* receivedOn = nullptr;
  QObject::connect(&watcher, &SystemThemeWatcher::darkThemeChanged, &watcher,
          [&receivedOn] { receivedOn = QThread::currentThread(); }, Qt::DirectConnection);
  std::unique_ptr<QThread> other(QThread::create([&watcher] { watcher.emitDarkThemeChanged(false); }));
  other->start();
  other->wait();
  ASSERT_TRUE(spy.wait(kWaitMs));
  if (spy.count() < 2) {
    ASSERT_TRUE(spy.wait(kWaitMs));
  }
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0).at(0).toBool(), true);
  EXPECT_EQ(spy.at(1).at(0).toBool(), false);
  EXPECT_EQ(receivedOn, QThread::currentThread());
}

TEST_F(SystemThemeWatcherTest, TheGlobalInstanceIsSharedAndMadeAgainAfterItWasDeleted) {
  QPointer<SystemThemeWatcher> first = SystemThemeWatcher::globalInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SystemThemeWatcher::globalInstance(), first);
  EXPECT_EQ(first->parent(), nullptr);
  delete first.data();
  SystemThemeWatcher* second = SystemThemeWatcher::globalInstance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SystemThemeWatcher::globalInstance(), second);
}

}  // namespace system_theme_watcher_test

#include "SystemThemeWatcherTest.moc"
