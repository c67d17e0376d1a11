#include <gtest/gtest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "core/single_instance_app_guard/SingleApplicationInstanceGuard.h"
#include "core/single_instance_app_guard/impl/SingleApplicationInstanceGuardImpl.h"
#include "support/LogCapture.h"

using single_instance_app_guard_impl::SingleApplicationInstanceGuardImpl;

namespace {

constexpr int kWaitMs = 20000;

// A runtime folder of this test program's own, as a desktop session gives every user: the guard's
// channel lies there, and the peer processes find it through the environment they inherit.
class PrivateRuntimeFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
  }

 private:
  // Short, so that socket paths stay within the limit of a local socket's address.
  QTemporaryDir m_folder{QStringLiteral("/tmp/qrt-XXXXXX")};
};

const auto* const kPrivateRuntimeFolder = ::testing::AddGlobalTestEnvironment(new PrivateRuntimeFolder);

// Every test runs under an application name of its own, so parallel runs never meet.
class SingleInstanceGuardTest : public ::testing::Test {
 protected:
  const QString m_name = QStringLiteral("guard-test-") + QUuid::createUuid().toString(QUuid::Id128);

  // The id the peer process computes for itself: organisation "Quelda", no domain, this user.
  QString peerApplicationId() const {
    return SingleApplicationInstanceGuardImpl::applicationIdFor(
        m_name, QStringLiteral("Quelda"), QString(), SingleApplicationInstanceGuardImpl::uniqueSystemUserIdentifier());
  }

  std::unique_ptr<QProcess> startPeer(const QString& mode, const QStringList& messages = {}) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(GUARD_PEER_EXECUTABLE));
    process->setArguments(QStringList{m_name, mode} + messages);
    process->start();
    EXPECT_TRUE(process->waitForStarted(kWaitMs)) << process->errorString().toStdString();
    return process;
  }

  // Waits with the event loop running, so that an in-process primary can serve the peer meanwhile.
  static void waitForExit(QProcess* process, QProcess::ExitStatus expected = QProcess::NormalExit) {
    if (process->state() != QProcess::NotRunning) {
      QSignalSpy finished(process, &QProcess::finished);
      ASSERT_TRUE(finished.wait(kWaitMs)) << "peer did not exit";
    }
    ASSERT_EQ(process->exitStatus(), expected) << process->readAllStandardError().toStdString();
  }

  static QString role(QProcess* process) {
    return QString::fromUtf8(process->readAllStandardOutput()).section(u'\n', 0, 0);
  }

  static QList<QByteArray> waitForMessages(QSignalSpy& spy, int count) {
    while (spy.count() < count && spy.wait(kWaitMs)) {
    }
    QList<QByteArray> messages;
    for (const QList<QVariant>& arguments : spy) messages << arguments.at(0).toByteArray();
    return messages;
  }
};

}  // namespace

TEST_F(SingleInstanceGuardTest, SecondaryProcessHandsItsMessagesToThePrimaryAndExits) {
  SingleApplicationInstanceGuard primary(peerApplicationId());
  ASSERT_TRUE(primary.isPrimary());
  ASSERT_FALSE(primary.isSecondary());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);

  const QString command = QStringLiteral("quelda://?action=Login&host=h.x&un=u&pw=secret");
  auto peer = startPeer(QStringLiteral("send"), {QStringLiteral("abc"), command, QString()});
  waitForExit(peer.get());
  EXPECT_EQ(peer->exitCode(), 0) << peer->readAllStandardError().toStdString();
  EXPECT_EQ(role(peer.get()), "secondary");

  EXPECT_EQ(waitForMessages(spy, 3), (QList<QByteArray>{"abc", command.toUtf8(), ""}));
}

TEST_F(SingleInstanceGuardTest, MessagesOfSeveralSecondariesArriveInTheirOrder) {
  SingleApplicationInstanceGuard primary(peerApplicationId());
  ASSERT_TRUE(primary.isPrimary());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);

  auto first = startPeer(QStringLiteral("send"), {"a1", "a2", "a3"});
  auto second = startPeer(QStringLiteral("send"), {"b1", "b2", "b3"});
  waitForExit(first.get());
  waitForExit(second.get());
  EXPECT_EQ(first->exitCode(), 0);
  EXPECT_EQ(second->exitCode(), 0);

  const QList<QByteArray> messages = waitForMessages(spy, 6);
  ASSERT_EQ(messages.size(), 6);
  QList<QByteArray> fromFirst;
  QList<QByteArray> fromSecond;
  for (const QByteArray& message : messages) (message.startsWith('a') ? fromFirst : fromSecond) << message;
  EXPECT_EQ(fromFirst, (QList<QByteArray>{"a1", "a2", "a3"}));
  EXPECT_EQ(fromSecond, (QList<QByteArray>{"b1", "b2", "b3"}));
}

TEST_F(SingleInstanceGuardTest, PrimaryReleasesItsSegmentWhenItExits) {
  for (int run = 0; run < 2; ++run) {
    auto peer = startPeer(QStringLiteral("send"), {"unused"});
    waitForExit(peer.get());
    EXPECT_EQ(peer->exitCode(), 3) << "run " << run;
    EXPECT_EQ(role(peer.get()), "primary") << "run " << run;
  }
}

// A primary that dies without cleaning up leaves its segment and socket file behind; the next
// instance must still become the primary instead of waiting on a dead server.
TEST_F(SingleInstanceGuardTest, InstanceAfterAKilledPrimaryBecomesPrimary) {
  auto primary = startPeer(QStringLiteral("serve"));
  QSignalSpy output(primary.get(), &QProcess::readyReadStandardOutput);
  ASSERT_TRUE(primary->canReadLine() || output.wait(kWaitMs));
  ASSERT_EQ(role(primary.get()), "primary");
  primary->kill();
  waitForExit(primary.get(), QProcess::CrashExit);

  SingleApplicationInstanceGuard next(peerApplicationId());
  EXPECT_TRUE(next.isPrimary());
  QSignalSpy spy(&next, &SingleApplicationInstanceGuard::messageFromSecondary);
  auto secondary = startPeer(QStringLiteral("send"), {"after restart"});
  waitForExit(secondary.get());
  EXPECT_EQ(waitForMessages(spy, 1), (QList<QByteArray>{"after restart"}));
}

// A segment nobody holds can also lie under the key of a key file made just now: the key is made
// from the file's number, which the file system gives again once a file is gone (a crashed
// instance's folder removed, say). The new instance must still become the primary.
TEST_F(SingleInstanceGuardTest, ASegmentNobodyHoldsUnderTheKeyOfANewKeyFileIsTakenOver) {
  const QString path = SingleApplicationInstanceGuardImpl::sharedMemoryNativeKey(peerApplicationId());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const key_t key = ::ftok(QFile::encodeName(path).constData(), 'Q');
  ASSERT_NE(key, key_t(-1));
  ASSERT_TRUE(QFile::remove(path));
  const int leftOver = ::shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
  ASSERT_NE(leftOver, -1) << "a segment under this key exists already";

  SingleApplicationInstanceGuard guard(peerApplicationId());
  EXPECT_TRUE(guard.isPrimary());
  ::shmctl(leftOver, IPC_RMID, nullptr);
}

TEST_F(SingleInstanceGuardTest, SecondaryThatCannotReachTheServerLogsAndQuits) {
  // The segment is taken but nobody listens.
  QSharedMemory segment;
  segment.setNativeKey(SingleApplicationInstanceGuardImpl::sharedMemoryNativeKey(peerApplicationId()));
  ASSERT_TRUE(segment.create(1));

  auto peer = startPeer(QStringLiteral("expect-quit"), {"lost"});
  waitForExit(peer.get());
  EXPECT_EQ(role(peer.get()), "secondary");
  EXPECT_EQ(peer->exitCode(), 0) << "the guard did not ask the application to quit";
  EXPECT_TRUE(peer->readAllStandardError().contains("Failed to connect to QLocalServer: \""));
}

// Another local user can create files and segments under any name in the shared temporary
// folder, but not in this user's runtime folder: what squats the shared names changes nothing.
TEST_F(SingleInstanceGuardTest, TheChannelLiesInTheUsersOwnRuntimeFolder) {
  const QString id = peerApplicationId();
  const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  EXPECT_EQ(SingleApplicationInstanceGuardImpl::privateRuntimeFolder(), runtimeFolder);
  EXPECT_EQ(SingleApplicationInstanceGuardImpl::serverPath(id), runtimeFolder + "/" + id);
  EXPECT_TRUE(SingleApplicationInstanceGuardImpl::sharedMemoryNativeKey(id).startsWith(runtimeFolder + "/" + id));

  // A stranger holds a segment under the plain id and listens under the plain name, both of which
  // lie in the shared temporary folder.
  QSharedMemory squattedSegment(id);
  ASSERT_TRUE(squattedSegment.create(1));
  QLocalServer squatter;
  QLocalServer::removeServer(id);
  ASSERT_TRUE(squatter.listen(id));
  ASSERT_TRUE(squatter.fullServerName().startsWith(QDir::tempPath()));

  SingleApplicationInstanceGuard primary(id);
  EXPECT_TRUE(primary.isPrimary());
  EXPECT_TRUE(QFileInfo::exists(SingleApplicationInstanceGuardImpl::serverPath(id)));
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);
  auto peer = startPeer(QStringLiteral("send"), {"to the right primary"});
  waitForExit(peer.get());
  EXPECT_EQ(role(peer.get()), "secondary");
  EXPECT_EQ(waitForMessages(spy, 1), (QList<QByteArray>{"to the right primary"}));
  EXPECT_FALSE(squatter.hasPendingConnections());
}

TEST_F(SingleInstanceGuardTest, ConnectionOfAnotherUserIsRefusedBeforeReading) {
  LogCapture log;
  // The peer runs as this user; a guard that expects another user id must take it for a stranger.
  SingleApplicationInstanceGuardImpl primary(peerApplicationId(), SingleApplicationInstanceGuardImpl::ownUserId() + 1,
                                             nullptr);
  ASSERT_TRUE(primary.isPrimary());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuardImpl::messageFromSecondary);

  auto peer = startPeer(QStringLiteral("send"), {"injected"});
  waitForExit(peer.get());
  EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QtWarningMsg, "Refused QLocalSocket of another user:"); },
                              kWaitMs));
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.count(), 0);
}

// Each line is one message, whether it ends with CR LF, as the guard writes, or with LF alone.
TEST_F(SingleInstanceGuardTest, LinesAreSplitAtLineFeedAndLoseTheirEndingWhateverItIs) {
  SingleApplicationInstanceGuard primary(peerApplicationId());
  ASSERT_TRUE(primary.isPrimary());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);

  QLocalSocket client;
  client.connectToServer(SingleApplicationInstanceGuardImpl::serverPath(peerApplicationId()), QIODevice::WriteOnly);
  ASSERT_TRUE(client.waitForConnected(kWaitMs)) << client.errorString().toStdString();
  client.write("abc\r\ndef\r\npar");
  ASSERT_TRUE(client.waitForBytesWritten(kWaitMs));
  EXPECT_EQ(waitForMessages(spy, 2), (QList<QByteArray>{"abc", "def"}));
  client.write("t\r\nxyz\n\r\nlast\r\r\n");
  ASSERT_TRUE(client.waitForBytesWritten(kWaitMs));
  EXPECT_EQ(waitForMessages(spy, 6), (QList<QByteArray>{"abc", "def", "part", "xyz", "", "last\r"}));
}

// A line feed inside a message would hand it over as two, the first part cut: such a message is
// refused (logged without its bytes, which may hold a password) and the next one goes whole.
TEST_F(SingleInstanceGuardTest, AMessageThatHoldsALineFeedIsNotSentAndTheNextGoesWhole) {
  SingleApplicationInstanceGuard primary(peerApplicationId());
  ASSERT_TRUE(primary.isPrimary());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);

  auto peer = startPeer(QStringLiteral("send"), {"quelda:a?pw=secret\n", "quelda:b\nquelda:c", "quelda:d"});
  waitForExit(peer.get());
  EXPECT_EQ(peer->exitCode(), 0);
  EXPECT_EQ(waitForMessages(spy, 1), QList<QByteArray>{"quelda:d"});
  const QString errors = QString::fromUtf8(peer->readAllStandardError());
  EXPECT_EQ(errors.count(QStringLiteral("Message not sent to QLocalServer, it holds a line feed")), 2)
      << errors.toStdString();
  EXPECT_FALSE(errors.contains(QStringLiteral("secret")));
}

TEST_F(SingleInstanceGuardTest, SendMessageInThePrimaryDoesNothing) {
  SingleApplicationInstanceGuard primary(peerApplicationId());
  ASSERT_TRUE(primary.isPrimary());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);
  primary.sendMessage("to nobody");
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(SingleInstanceGuardTest, SecondInProcessGuardUnderTheSameIdIsSecondary) {
  SingleApplicationInstanceGuard primary(peerApplicationId());
  QSignalSpy spy(&primary, &SingleApplicationInstanceGuard::messageFromSecondary);
  SingleApplicationInstanceGuard secondary(peerApplicationId());
  ASSERT_TRUE(primary.isPrimary());
  ASSERT_TRUE(secondary.isSecondary());
  secondary.sendMessage("hello");
  EXPECT_EQ(waitForMessages(spy, 1), (QList<QByteArray>{"hello"}));
}

TEST(SingleInstanceGuardId, IdDependsOnNamesAndUser) {
  const QString user = SingleApplicationInstanceGuardImpl::uniqueSystemUserIdentifier();
  EXPECT_EQ(user, QString::number(::getuid()));
  const QString id = SingleApplicationInstanceGuardImpl::applicationIdFor("App", "Org", "", user);
  EXPECT_EQ(id, SingleApplicationInstanceGuardImpl::applicationIdFor("App", "Org", "", user));
  EXPECT_EQ(id.size(), 40);
  EXPECT_TRUE(QRegularExpression("^[0-9a-f]+$").match(id).hasMatch());
  EXPECT_NE(id, SingleApplicationInstanceGuardImpl::applicationIdFor("App", "Org", "", user + "1"));
  EXPECT_NE(id, SingleApplicationInstanceGuardImpl::applicationIdFor("App2", "Org", "", user));
  EXPECT_EQ(SingleApplicationInstanceGuard::uniqueApplicationId(),
            SingleApplicationInstanceGuardImpl::applicationIdFor(QCoreApplication::applicationName(),
                                                                 QCoreApplication::organizationName(),
                                                                 QCoreApplication::organizationDomain(), user));
}

TEST(SingleInstanceGuardId, PeerUserIdOfAConnectedSocket) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  EXPECT_EQ(SingleApplicationInstanceGuardImpl::peerUserId(fds[0]), qint64(::getuid()));
  ::close(fds[0]);
  ::close(fds[1]);
  EXPECT_EQ(SingleApplicationInstanceGuardImpl::peerUserId(-1), -1);
}
