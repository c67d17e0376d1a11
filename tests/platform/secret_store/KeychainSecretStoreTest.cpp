// The QtKeychain back end against GNOME Keyring on a private session bus: the daemon is started
// for this test program with a fresh keyring, unlocked with a throw-away password, in the test's
// own home folder.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "GLibSessionBus.h"
#include "platform/secret_store/SecretStore.h"
#include "support/PrivateDBus.h"

namespace {

const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

const QString kSecretsName = QStringLiteral("org.freedesktop.secrets");

// A call of the secret service's own, made directly: an interface object would read the service's
// description into a meta-object whose tables Qt's D-Bus module never frees.
QDBusMessage callSecretService(const QString& method, const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kSecretsName, QStringLiteral("/org/freedesktop/secrets"),
                                                     QStringLiteral("org.freedesktop.Secret.Service"), method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().call(call);
}

class KeyringDaemon {
 public:
  // Empty when the daemon runs and owns the secret service's name.
  QString start() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (daemon.isEmpty()) return QStringLiteral("gnome-keyring-daemon is not installed (Debian package gnome-keyring)");
    // The daemon keeps its control socket in the runtime folder and its keyrings in the data
    // folder, both inside the test's throw-away home.
    const QString runtimeDir = QDir::homePath() + "/runtime";
    QDir().mkpath(runtimeDir);
    QFile::setPermissions(runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());

    QDBusConnection bus = QDBusConnection::connectToBus(PrivateDBus::address, QStringLiteral("keyring-watch"));
    QDBusServiceWatcher watcher(kSecretsName, bus, QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
    m_process.start(daemon, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                             QStringLiteral("--components=secrets")});
    if (!m_process.waitForStarted(5000)) return QStringLiteral("gnome-keyring-daemon does not start");
    m_process.write("throw-away keyring password");
    m_process.closeWriteChannel();
    if (!bus.interface()->isServiceRegistered(kSecretsName) && !registered.wait(15000)) {
      return QStringLiteral("gnome-keyring-daemon did not take the secret service's name: ") +
             QString::fromLocal8Bit(m_process.readAllStandardError());
    }
    return QString();
  }

  ~KeyringDaemon() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("keyring-watch"));
  }

 private:
  QProcess m_process;
};

class KeychainSecretStoreTest : public ::testing::Test {
 protected:
  static inline KeyringDaemon* s_daemon = nullptr;
  static inline QString s_missingReason;

  static void SetUpTestSuite() {
    if (!PrivateDBus::isRunning()) {
      s_missingReason = PrivateDBus::missingReason;
      return;
    }
    s_daemon = new KeyringDaemon;
    s_missingReason = s_daemon->start();
  }
  static void TearDownTestSuite() {
    if (PrivateDBus::isRunning()) keepProcessWhenGLibSessionBusCloses();
    delete s_daemon;
    s_daemon = nullptr;
  }

  void SetUp() override {
    if (!s_missingReason.isEmpty()) {
      if (PrivateDBus::isRequired()) FAIL() << s_missingReason.toStdString();
      GTEST_SKIP() << s_missingReason.toStdString();
    }
  }
};

TEST_F(KeychainSecretStoreTest, KeepsReadsMovesAndRemovesSecrets) {
  const QString secret = QStringLiteral("p&ss=wö#rd+ 1");
  {
    SecretStore store("Quelda Client Tests", SecretStore::createPlatformBackend());
    store.write("work/login", secret);
    store.write("work/network-proxy", "proxy secret");
    ASSERT_TRUE(store.waitForPendingChanges(10000));
    EXPECT_EQ(store.lastStatus(), SecretStoreStatus::Ok);
  }
  // A new store, as at the next start, finds them in the keyring.
  SecretStore store("Quelda Client Tests", SecretStore::createPlatformBackend());
  QHash<QString, QString> secrets = store.read({"work/login", "work/network-proxy", "home/login"}, 10000);
  EXPECT_EQ(secrets.value("work/login"), secret);
  EXPECT_EQ(secrets.value("work/network-proxy"), "proxy secret");
  EXPECT_FALSE(secrets.contains("home/login"));
  EXPECT_TRUE(store.canKeepSecrets());

  store.move("work/login", "office/login");
  store.remove("work/network-proxy");
  secrets = store.read({"work/login", "office/login", "work/network-proxy"}, 10000);
  EXPECT_EQ(secrets, (QHash<QString, QString>{{"office/login", secret}}));

  // Another service's secrets stay apart.
  SecretStore other("Quelda Client Other", SecretStore::createPlatformBackend());
  EXPECT_TRUE(other.read({"office/login"}, 10000).isEmpty());
}

// GNOME Keyring without a login keyring keeps what it is given in its session collection, in
// memory, until the daemon ends: here the "default" alias points at that collection for a while, as
// in such a keyring. The reading names the secret kept there, and not the one in the login keyring.
TEST_F(KeychainSecretStoreTest, TellsASecretOfTheSessionCollectionFromOneOnTheDisk) {
  const QDBusReply<QDBusObjectPath> loginCollection = callSecretService("ReadAlias", {QStringLiteral("default")});
  const QDBusReply<QDBusObjectPath> sessionCollection = callSecretService("ReadAlias", {QStringLiteral("session")});
  ASSERT_TRUE(loginCollection.isValid()) << loginCollection.error().message().toStdString();
  ASSERT_TRUE(sessionCollection.isValid()) << sessionCollection.error().message().toStdString();
  ASSERT_NE(sessionCollection.value().path(), "/");
  ASSERT_NE(loginCollection.value().path(), sessionCollection.value().path());

  SecretStore store("Quelda Client Tests", SecretStore::createPlatformBackend());
  store.write("disk/login", "on disk");
  ASSERT_TRUE(store.waitForPendingChanges(10000));
  const QDBusMessage toSession =
      callSecretService("SetAlias", {QStringLiteral("default"), QVariant::fromValue(sessionCollection.value())});
  store.write("session/login", "in memory");
  const bool isWritten = store.waitForPendingChanges(10000);
  const QDBusMessage back =
      callSecretService("SetAlias", {QStringLiteral("default"), QVariant::fromValue(loginCollection.value())});
  ASSERT_NE(toSession.type(), QDBusMessage::ErrorMessage) << toSession.errorMessage().toStdString();
  ASSERT_NE(back.type(), QDBusMessage::ErrorMessage) << back.errorMessage().toStdString();
  ASSERT_TRUE(isWritten);
  EXPECT_EQ(store.lastStatus(), SecretStoreStatus::Ok);

  QHash<QString, QString> found;
  QSet<QString> keptForTheSessionOnly;
  bool isAnswered = false;
  QObject context;
  store.readLater({"disk/login", "session/login"}, &context,
                  [&](const QHash<QString, QString>& secretsRead, SecretStoreStatus, const QSet<QString>& sessionOnly) {
                    found = secretsRead;
                    keptForTheSessionOnly = sessionOnly;
                    isAnswered = true;
                  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return isAnswered; }, 10000));
  EXPECT_EQ(found, (QHash<QString, QString>{{"disk/login", "on disk"}, {"session/login", "in memory"}}));
  EXPECT_EQ(keptForTheSessionOnly, QSet<QString>{"session/login"});
  store.remove("disk/login");
  store.remove("session/login");
  EXPECT_TRUE(store.waitForPendingChanges(10000));
}

}  // namespace
