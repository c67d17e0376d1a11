// The client started as a user starts it (e2e_damaged_cache_client), three times over one home
// against one peer: a first login as alice, whose history holds bob's messages; a start after the
// test damaged the file's history, which the running profile meets and tells once; and the next
// start, which sets the file aside and fills a sound new one from the server.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "DamagedCacheWorld.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/support/DatabaseDamage.h"
#include "tests/support/DesktopRun.h"

namespace {

using namespace damaged_cache_world;

constexpr int kChildMillis = 120'000;

// The one database file the client made below the home's data folder.
QString findDatabaseFile() {
  QDirIterator it(qEnvironmentVariable("XDG_DATA_HOME"), {QStringLiteral("database_v9.db")}, QDir::Files,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

QByteArray bobsMessagesQuery() {
  return "SELECT COUNT(*) FROM TEXT_MESSAGE WHERE USER_ID = " + QByteArray::number(kBobId);
}

// The set-aside files, without their companions.
QStringList setAsideFiles(const QString& databasePath) {
  QStringList files =
      QFileInfo(databasePath).dir().entryList({QFileInfo(databasePath).fileName() + ".damaged-*"}, QDir::Files);
  files.removeIf([](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
  return files;
}

TEST(DamagedCacheOnClient, DamageMetWhileTheProfileRunsIsToldOnceAndTheNextStartFetchesTheHistoryAgain) {
  PeerOnItsOwnThread peer;
  quint16 port = 0;
  peer.run([&] {
    peer.holder() = std::make_unique<ProtocolPeer>();
    ProtocolPeer& p = peer.peer();
    p.addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    p.addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
    p.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
    p.setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(p);
    for (int i = 1; i <= kBobsMessages; ++i) p.postTextMessage(kBobId, kGeneralRoomId, bobsText(i));
    if (p.start()) port = p.serverAddress().port();
  });
  ASSERT_NE(port, 0);
  QProcessEnvironment environment = desktop_test::desktopEnvironment();
  environment.insert(QString::fromLatin1(kPeerPortVariable), QString::number(port));
  const auto start = [&](const char* caseName) {
    const desktop_test::ChildRun run =
        desktop_test::runChild(QStringLiteral(QUELDA_DAMAGED_CACHE_CLIENT),
                               {QStringLiteral("--gtest_filter=DamagedCacheClient.") + QLatin1String(caseName)},
                               environment, kChildMillis);
    EXPECT_TRUE(run.finished) << caseName;
    EXPECT_EQ(run.exitCode, 0) << caseName;
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
  };

  start("LogsInAsAliceAndHoldsBobsMessages");
  const QString path = findDatabaseFile();
  ASSERT_FALSE(path.isEmpty());
  ASSERT_EQ(database_damage::queryNumber(path, bobsMessagesQuery().constData()), kBobsMessages);
  const QList<qint64> leaves = database_damage::pagesOf(path, "TEXT_MESSAGE", "leaf");
  ASSERT_GT(leaves.size(), 8);
  // The history after its first pages, which the opening reads.
  for (qsizetype i = leaves.size() / 3; i < leaves.size(); ++i)
    ASSERT_TRUE(database_damage::overwritePage(path, leaves.at(i)));

  start("DamageMetWhileTheProfileRunsIsToldOnce");
  EXPECT_TRUE(QFileInfo::exists(path + "-damaged")) << "marked for the next start";
  EXPECT_TRUE(setAsideFiles(path).isEmpty()) << "the file in use stays in place";

  start("TheNextStartSetsTheFileAsideAndTheServerFillsANewOne");
  EXPECT_EQ(setAsideFiles(path).size(), 1);
  EXPECT_FALSE(QFileInfo::exists(path + "-damaged"));
  EXPECT_EQ(database_damage::integrityCheck(path), "ok");
  EXPECT_EQ(database_damage::queryNumber(path, bobsMessagesQuery().constData()), kBobsMessages);
}

}  // namespace
