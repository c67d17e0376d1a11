// The session lock on Linux against a private message bus: logind's session and the desktop's
// screen saver are stood in by small objects on a connection and thread of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include "core/misc/IdleDetector.h"
#include "core/misc/UserSessionObserver.h"
#include "core/misc/impl/UserSessionObserverLinuxImpl.h"
#include "platform/idle/IdleSource.h"
#include "support/PrivateDBus.h"

using core_misc_impl::UserSessionObserverLinuxImpl;

namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_33");

class FakeLogindManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  std::atomic<bool> knowsAuto{true};
  std::atomic<quint32> askedPid{0};

 public slots:
  QDBusObjectPath GetSession(const QString& sessionId) {
    // An older logind: only real session ids, which this fake has none of.
    if (!knowsAuto || sessionId != QLatin1String("auto")) {
      sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"), QStringLiteral("No such session"));
      return QDBusObjectPath();
    }
    return QDBusObjectPath(kSessionPath);
  }
  QDBusObjectPath GetSessionByPID(quint32 pid) {
    askedPid = pid;
    return QDBusObjectPath(kSessionPath);
  }
};

class FakeLogindSession : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
  Q_PROPERTY(bool LockedHint READ lockedHint)

 public:
  std::atomic<bool> locked{false};
  bool lockedHint() const { return locked.load(); }
};

class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  std::atomic<bool> active{false};

 public slots:
  bool GetActive() { return active.load(); }
};

const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

class UserSessionObserverTest : public ::testing::Test {
 protected:
  QThread serviceThread;
  FakeLogindManager manager;
  FakeLogindSession session;
  FakeScreenSaver screenSaver;
  const QString servicesConnection = QStringLiteral("quelda-fake-services");
  const QString clientConnection = QStringLiteral("quelda-observer");

  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    serviceThread.start();
    for (QObject* fake : std::initializer_list<QObject*>{&manager, &session, &screenSaver})
      fake->moveToThread(&serviceThread);
  }
  void TearDown() override {
    QDBusConnection::disconnectFromBus(servicesConnection);
    QDBusConnection::disconnectFromBus(clientConnection);
    serviceThread.quit();
    serviceThread.wait();
  }

  QDBusConnection services() { return QDBusConnection::connectToBus(PrivateDBus::address, servicesConnection); }
  QDBusConnection client() { return QDBusConnection::connectToBus(PrivateDBus::address, clientConnection); }

  void startLogind() {
    QDBusConnection bus = services();
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/login1", &manager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerObject(kSessionPath, &session, QDBusConnection::ExportAllProperties));
    ASSERT_TRUE(bus.registerService("org.freedesktop.login1"));
  }
  void startScreenSaver() {
    QDBusConnection bus = services();
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/ScreenSaver", &screenSaver, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
  }

  // What logind announces when the session's hint changes.
  void announceLockedHint(bool locked) {
    session.locked = locked;
    QDBusMessage signal = QDBusMessage::createSignal(kSessionPath, "org.freedesktop.DBus.Properties",
                                                     "PropertiesChanged");
    signal << QStringLiteral("org.freedesktop.login1.Session") << QVariantMap{{"LockedHint", locked}} << QStringList();
    ASSERT_TRUE(services().send(signal));
  }
  void announceScreenSaver(bool active) {
    screenSaver.active = active;
    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                                                     "ActiveChanged");
    signal << active;
    ASSERT_TRUE(services().send(signal));
  }
};

TEST_F(UserSessionObserverTest, LogindsLockedHintIsReadAndFollowed) {
  session.locked = true;
  startLogind();
  startScreenSaver();  // logind wins over the screen saver
  UserSessionObserverLinuxImpl observer(client(), client());
  EXPECT_EQ(observer.source(), UserSessionObserverLinuxImpl::Source::Logind);
  EXPECT_TRUE(observer.isSessionLocked());

  QSignalSpy locked(&observer, &UserSessionObserverImpl::sessionLocked);
  QSignalSpy unlocked(&observer, &UserSessionObserverImpl::sessionUnlocked);
  announceLockedHint(false);
  ASSERT_TRUE(unlocked.wait(5000));
  EXPECT_FALSE(observer.isSessionLocked());
  announceScreenSaver(true);  // not what decides here
  announceLockedHint(true);
  ASSERT_TRUE(locked.wait(5000));
  EXPECT_TRUE(observer.isSessionLocked());
  EXPECT_EQ(locked.size(), 1);
  EXPECT_EQ(unlocked.size(), 1);
}

TEST_F(UserSessionObserverTest, AnOlderLogindIsAskedForTheSessionOfThisProcess) {
  manager.knowsAuto = false;
  session.locked = true;
  startLogind();
  UserSessionObserverLinuxImpl observer(client(), client());
  EXPECT_EQ(observer.source(), UserSessionObserverLinuxImpl::Source::Logind);
  EXPECT_TRUE(observer.isSessionLocked());
  EXPECT_EQ(manager.askedPid.load(), quint32(::getpid()));
}

TEST_F(UserSessionObserverTest, WithoutLogindTheScreenSaverTellsAndIsFollowedOnceItAppears) {
  {
    screenSaver.active = true;
    startScreenSaver();
    UserSessionObserverLinuxImpl observer(client(), client());
    EXPECT_EQ(observer.source(), UserSessionObserverLinuxImpl::Source::ScreenSaver);
    EXPECT_TRUE(observer.isSessionLocked());
    QSignalSpy unlocked(&observer, &UserSessionObserverImpl::sessionUnlocked);
    announceScreenSaver(false);
    ASSERT_TRUE(unlocked.wait(5000));
    EXPECT_FALSE(observer.isSessionLocked());
  }
  services().unregisterService("org.freedesktop.ScreenSaver");
  services().unregisterObject("/org/freedesktop/ScreenSaver");

  // Nobody answers: unlocked, until a screen saver starts and turns on.
  UserSessionObserverLinuxImpl observer(client(), client());
  EXPECT_EQ(observer.source(), UserSessionObserverLinuxImpl::Source::None);
  EXPECT_FALSE(observer.isSessionLocked());
  QSignalSpy locked(&observer, &UserSessionObserverImpl::sessionLocked);
  startScreenSaver();
  announceScreenSaver(true);
  ASSERT_TRUE(locked.wait(5000));
  EXPECT_TRUE(observer.isSessionLocked());
}

TEST_F(UserSessionObserverTest, NoBusAtAllMeansUnlocked) {
  const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                             QStringLiteral("quelda-no-bus"));
  UserSessionObserverLinuxImpl observer(none, none);
  EXPECT_EQ(observer.source(), UserSessionObserverLinuxImpl::Source::None);
  EXPECT_FALSE(observer.isSessionLocked());
  QDBusConnection::disconnectFromBus(QStringLiteral("quelda-no-bus"));
}

// The process-wide observer reads the process's buses, which are the private one here. Made by
// an earlier test of this program or now, it follows the screen saver that logind's absence
// leaves it with.
TEST_F(UserSessionObserverTest, ALockedSessionMakesTheDetectorIdleWhenAsked) {
  VirtualIdleSource input;
  PlatformIdle::setSource(&input);
  screenSaver.active = true;
  startScreenSaver();
  UserSessionObserver* processObserver = UserSessionObserver::instance();
  announceScreenSaver(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return processObserver->isSessionLocked(); }, 5000));

  IdleDetector detector;
  QSignalSpy changes(&detector, &IdleDetector::idleStateChanged);
  ASSERT_TRUE(QMetaObject::invokeMethod(&detector, "service"));
  EXPECT_FALSE(detector.isIdle());  // the option is off by default
  detector.setIdleWhenSystemIsLocked(true);
  ASSERT_TRUE(QMetaObject::invokeMethod(&detector, "service"));
  EXPECT_EQ(detector.idleReason(), IdleDetector::SystemLocked);
  EXPECT_EQ(detector.idleReasonAsString(), "SystemLocked");
  EXPECT_TRUE(detector.isIdle());

  announceScreenSaver(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !processObserver->isSessionLocked(); }, 5000));
  ASSERT_TRUE(QMetaObject::invokeMethod(&detector, "service"));
  EXPECT_FALSE(detector.isIdle());
  ASSERT_EQ(changes.size(), 2);
  PlatformIdle::setSource(nullptr);
}

}  // namespace

#include "UserSessionObserverTest.moc"
