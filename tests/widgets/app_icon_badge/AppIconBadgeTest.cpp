// The badge as docks see it: the platform dock's label and the launcher entry signal on the
// test's private session bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusArgument>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QVariantMap>

#include "platform/dock/PlatformDock.h"
#include "support/PrivateDBus.h"
#include "widgets/app_icon_badge/AppIconBadge.h"

namespace app_icon_badge_test {

// Upper bound for one wait, not a fixed delay: nextUpdate goes on as soon as a signal arrives.
constexpr int kWaitMs = 5000;

// Queues launcher entry signals for the test. An update is stored before updated() goes out, so
// whoever wakes on the signal finds it in the list.
class LauncherEntryListener : public QObject {
  Q_OBJECT

 public:
  struct Update {
    QString uri;
    QString path;
    QVariantMap properties;
  };
  QList<Update> updates;

 signals:
  void updated();

 public slots:
  void onUpdate(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    Update update;
    update.path = message.path();
    // A message with another argument count is still queued, with the path alone, so the test
    // fails on an empty uri and not on a timeout.
    if (arguments.size() == 2) {
      update.uri = arguments.at(0).toString();
      // QtDBus delivers a nested map as a QDBusArgument, which has to be streamed out before its
      // keys can be read.
      qvariant_cast<QDBusArgument>(arguments.at(1)) >> update.properties;
    }
    updates.append(update);
    emit updated();
  }
};

class AppIconBadgeTest : public ::testing::Test {
 protected:
  LauncherEntryListener listener;
  const QString listenerConnection = QStringLiteral("quelda-dock");
  QString savedDesktopFileName;

  // Without the private bus the test fails where the bus is required and is skipped elsewhere;
  // either way the test body does not run.
  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    // The desktop file name belongs to the whole application, so it is kept for TearDown to put
    // back.
    savedDesktopFileName = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName(QStringLiteral("quelda-client"));
    QDBusConnection bus = QDBusConnection::connectToBus(PrivateDBus::address, listenerConnection);
    // An empty service and path match any sender and object, which leaves the path for the test
    // itself to check.
    ASSERT_TRUE(bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                            QStringLiteral("Update"), &listener, SLOT(onUpdate(QDBusMessage))));
  }
  void TearDown() override {
    QDBusConnection::disconnectFromBus(listenerConnection);
    QGuiApplication::setDesktopFileName(savedDesktopFileName);
    // The label is reached through static calls and not through the badge, so it is cleared here
    // to keep one test's number out of the next.
    PlatformDock::setBadgeLabelText(QString());
  }

  // Waits until the list grows past its size on entry, so call it once after each change and run
  // no event loop in between: an update that had already arrived would not count. A timeout
  // records a failure and returns an empty update.
  LauncherEntryListener::Update nextUpdate() {
    QSignalSpy spy(&listener, &LauncherEntryListener::updated);
    const qsizetype before = listener.updates.size();
    while (listener.updates.size() == before) {
      if (!spy.wait(kWaitMs)) {
        ADD_FAILURE() << "no launcher entry update";
        return {};
      }
    }
    return listener.updates.takeLast();
  }
};

TEST_F(AppIconBadgeTest, PositiveNumbersShowAndOthersRemoveTheBadge) {
  AppIconBadge badge(nullptr, nullptr);
  struct Case {
    int number;
    QString label;
    qint64 count;
    bool visible;
  };
  // Each number that removes the badge follows one that shows it, so there is a badge to remove:
  // 12 then 0, 1 then -3. A negative number is expected as count 0, not as itself.
  const Case cases[] = {
      {12, QStringLiteral("12"), 12, true},  {0, QString(), 0, false},         {1, QStringLiteral("1"), 1, true},
      {-3, QString(), 0, false},             {1000, QStringLiteral("1000"), 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    badge.setNumber(c.number);
    // Read before any event loop runs, so the label has to change within setNumber, while the bus
    // signal is waited for afterwards.
    EXPECT_EQ(PlatformDock::badgeLabelText(), c.label);
    const LauncherEntryListener::Update update = nextUpdate();
    EXPECT_EQ(update.uri, QStringLiteral("application://quelda-client.desktop"));
    EXPECT_TRUE(update.path.startsWith(QStringLiteral("/com/canonical/unity/launcherentry/")));
    EXPECT_EQ(update.properties.value(QStringLiteral("count")), QVariant(c.count));
    EXPECT_EQ(update.properties.value(QStringLiteral("count-visible")), QVariant(c.visible));
  }
}

TEST_F(AppIconBadgeTest, WithoutADesktopFileNameTheExecutableNamesTheEntry) {
  QGuiApplication::setDesktopFileName(QString());
  AppIconBadge badge(nullptr, nullptr);
  badge.setNumber(3);
  // The expected name is that of the test executable, so renaming that binary means changing this
  // string.
  EXPECT_EQ(nextUpdate().uri, QStringLiteral("application://widgets_tests.desktop"));
}

}  // namespace app_icon_badge_test

#include "AppIconBadgeTest.moc"
