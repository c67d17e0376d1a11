// The client started as a user starts it (e2e_damaged_cache_client), several times over one home
// against one peer: a first login as alice, whose history holds bob's messages; a start after the
// test damaged the middle of the file's history, which the running profile meets and tells once;
// and the next start, which sets the file aside and fills a sound new one from the server. Then,
// over a home of their own, starts whose window meets damage as it is built, one for each place it
// reads: the file is set aside at once. And, over a home of their own, starts beside something in
// the place of the lock file or of a companion of the database that is no regular file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "ClientCaseRun.h"
#include "DamagedCacheWorld.h"
#include "model_types/LocalDataItemDataType.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/support/DatabaseDamage.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/UnfitFiles.h"

namespace {

using namespace damaged_cache_world;

// The one database file the client made below the home's data folder.
QString findDatabaseFile(const QString& dataHome = qEnvironmentVariable("XDG_DATA_HOME")) {
  QDirIterator it(dataHome, {QStringLiteral("database_v9.db")}, QDir::Files, QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

// The client's home moved to a folder of the test's own, beside this program's.
void moveHome(QProcessEnvironment* environment, const QString& home) {
  environment->insert(QStringLiteral("HOME"), home);
  environment->insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment->insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment->insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  environment->insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
}

// What the client starts with: the desktop's environment, the home moved to `home` unless it is
// empty, and where the peer listens.
QProcessEnvironment clientEnvironment(quint16 peerPort, const QString& home = QString()) {
  QProcessEnvironment environment = desktop_test::desktopEnvironment();
  if (!home.isEmpty()) moveHome(&environment, home);
  environment.insert(QString::fromLatin1(kPeerPortVariable), QString::number(peerPort));
  return environment;
}

// The peer on a thread of its own, with a self-signed certificate, answering ping-times requests:
// alice, bob and the further accounts (name and id, with bob's password) in General, and what
// `fill` adds. The port it listens on; 0 when it did not start.
quint16 startPeer(PeerOnItsOwnThread& peer, const QList<std::pair<QString, qint64>>& furtherAccounts,
                  const std::function<void(ProtocolPeer&)>& fill) {
  quint16 port = 0;
  peer.run([&] {
    peer.holder() = std::make_unique<ProtocolPeer>();
    ProtocolPeer& p = peer.peer();
    p.addAccount(QStringLiteral("alice"), kAlicePassword, kAliceId);
    p.addAccount(QStringLiteral("bob"), kBobPassword, kBobId);
    QList<qint64> members{kAliceId, kBobId};
    for (const auto& [name, id] : furtherAccounts) {
      p.addAccount(name, kBobPassword, id);
      members.append(id);
    }
    p.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, members});
    p.setServerCertificate(PeerCertificateKind::SelfSigned);
    answerPingTimesRequests(p);
    fill(p);
    if (p.start()) port = p.serverAddress().port();
  });
  return port;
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
  QList<qint64> bobsMessageIds;
  const quint16 port = startPeer(peer, {}, [&](ProtocolPeer& p) {
    for (int i = 1; i <= kBobsMessages; ++i)
      bobsMessageIds.append(p.postTextMessage(kBobId, kGeneralRoomId, bobsText(i)).textMessageId());
  });
  ASSERT_NE(port, 0);
  const QProcessEnvironment environment = clientEnvironment(port);
  const auto start = [&](const char* caseName) {
    expectClientCasePasses(QStringLiteral("DamagedCacheClient.") + QLatin1String(caseName), environment, caseName);
  };

  start("LogsInAsAliceAndHoldsBobsMessages");
  const QString path = findDatabaseFile();
  ASSERT_FALSE(path.isEmpty());
  ASSERT_EQ(database_damage::queryNumber(path, bobsMessagesQuery().constData()), kBobsMessages);
  const QList<qint64> leaves = database_damage::pagesOf(path, "TEXT_MESSAGE", "leaf");
  ASSERT_GT(leaves.size(), 8);
  // The middle of the history: not its first pages, which the opening reads, nor its last, which
  // the window reads as it is built (the rooms' latest messages). bob edits messages there
  // meanwhile, so that the synchronisation of the running profile reads them.
  for (qsizetype i = leaves.size() / 3; i < 2 * leaves.size() / 3; ++i)
    ASSERT_TRUE(database_damage::overwritePage(path, leaves.at(i)));
  peer.run([&] {
    for (const int i : {2 * kBobsMessages / 5, kBobsMessages / 2, 3 * kBobsMessages / 5})
      peer.peer().editTextMessage(bobsMessageIds.at(i), bobsText(0));
  });

  start("DamageMetWhileTheProfileRunsIsToldOnce");
  EXPECT_TRUE(QFileInfo::exists(path + "-damaged")) << "marked for the next start";
  EXPECT_TRUE(setAsideFiles(path).isEmpty()) << "the file in use stays in place";

  start("TheNextStartSetsTheFileAsideAndTheServerFillsANewOne");
  EXPECT_EQ(setAsideFiles(path).size(), 1);
  EXPECT_FALSE(QFileInfo::exists(path + "-damaged"));
  EXPECT_EQ(database_damage::integrityCheck(path), "ok");
  EXPECT_EQ(database_damage::queryNumber(path, bobsMessagesQuery().constData()), kBobsMessages);
}

// What is no regular file, in a place beside the cache that the start opens: a FIFO as the lock
// file kept the window from ever coming (and a second start handed over to the blocked one), as the
// database's log it failed every start, as its journal it held the start up for good. The window
// comes all the same: what is no lock goes aside and the file is used as it was; a companion goes
// aside with the file, and the server fills a new one.
TEST(DamagedCacheOnClient, WhatIsNoRegularFileBesideTheCacheIsSetAsideAndTheWindowComes) {
  PeerOnItsOwnThread peer;
  const quint16 port = startPeer(peer, {}, [](ProtocolPeer& p) {
    for (int i = 1; i <= kBobsMessages; ++i) p.postTextMessage(kBobId, kGeneralRoomId, bobsText(i));
  });
  ASSERT_NE(port, 0);
  const QTemporaryDir home(QDir::homePath() + QStringLiteral("/no-regular-file-XXXXXX"));
  ASSERT_TRUE(home.isValid());
  const QProcessEnvironment environment = clientEnvironment(port, home.path());
  const auto start = [&](const char* caseName, const std::string& label) {
    expectClientCasePasses(QStringLiteral("DamagedCacheClient.") + QLatin1String(caseName), environment, label);
  };

  start("LogsInAsAliceAndHoldsBobsMessages", "first login");
  const QString path = findDatabaseFile(home.path() + QStringLiteral("/.local/share"));
  ASSERT_FALSE(path.isEmpty());
  const QDir folder = QFileInfo(path).dir();
  const char* const kFillsANewFile = "TheNextStartSetsTheFileAsideAndTheServerFillsANewOne";
  const struct {
    const char* place;
    const char* caseName;
    // Where the thing lies once set aside.
    const char* setAsidePattern;
    bool isFileKept;
  } cases[] = {
      {"database_v9.lock", "StartsOnItsFileAsItWas", "database_v9.lock.damaged-*", true},
      {"database_v9.db-wal", kFillsANewFile, "database_v9.db.damaged-*-wal", false},
      {"database_v9.db-shm", kFillsANewFile, "database_v9.db.damaged-*-shm", false},
      {"database_v9.db-journal", kFillsANewFile, "database_v9.db.damaged-*-journal", false},
  };
  for (const auto& c : cases) {
    const std::string label = std::string("a FIFO as ") + c.place;
    SCOPED_TRACE(label);
    ASSERT_FALSE(QFileInfo::exists(path + "-wal")) << "the client closed its file";
    ASSERT_TRUE(test_support::makeFifo(folder.filePath(c.place)));
    start(c.caseName, label);
    const QStringList setAside = folder.entryList({QString::fromLatin1(c.setAsidePattern)}, QDir::AllEntries | QDir::System);
    ASSERT_EQ(setAside.size(), 1) << setAside.join(", ").toStdString();
    EXPECT_TRUE(test_support::isFifo(folder.filePath(setAside.constFirst())));
    EXPECT_EQ(setAsideFiles(path).size(), c.isFileKept ? 0 : 1);
    EXPECT_EQ(database_damage::integrityCheck(path), "ok");
    EXPECT_EQ(database_damage::queryNumber(path, bobsMessagesQuery().constData()), kBobsMessages);
    for (const QString& entry : folder.entryList({"*.damaged-*"}, QDir::AllEntries | QDir::System))
      QFile::remove(folder.filePath(entry));
    // The checks' own read-only connection leaves an empty log and its shared memory behind.
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
  }
}

constexpr qint64 kCarolId = 503;
constexpr int kCarolsNotes = 1500;

// Which pages of the sound file a case damages.
using PagesOf = std::function<QList<qint64>(const QString& path)>;

// Leaves past the first one, which the opening reads.
PagesOf leavesOf(const char* name, double from, double to) {
  return [name, from, to](const QString& path) {
    const QList<qint64> leaves = database_damage::pagesOf(path, QString::fromLatin1(name), "leaf");
    const qsizetype first = qMax(qsizetype(1), qsizetype(leaves.size() * from));
    const qsizetype last = qMax(first + 1, qsizetype(leaves.size() * to));
    return leaves.mid(first, last - first);
  };
}

// The `count` leaves before the last `skipped` ones.
PagesOf lastLeavesOf(const char* name, qsizetype count, qsizetype skipped) {
  return [name, count, skipped](const QString& path) {
    const QList<qint64> leaves = database_damage::pagesOf(path, QString::fromLatin1(name), "leaf");
    return leaves.mid(qMax(qsizetype(1), leaves.size() - skipped - count), count);
  };
}

PagesOf overflowPagesOf(const char* name) {
  return [name](const QString& path) { return database_damage::pagesOf(path, QString::fromLatin1(name), "overflow"); };
}

// A picture that takes several pages of the file.
QByteArray bobsPicture() {
  QImage image(160, 160, QImage::Format_RGB32);
  const QByteArray noise = database_damage::noise(image.sizeInBytes(), 502);
  std::memcpy(image.bits(), noise.constData(), size_t(noise.size()));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Damage deep in each table that the window reads as it is built, below the pages that the opening
// checks: the window comes all the same, its tab built again over a new file once the damage is
// met, and the server fills that file.
TEST(DamagedCacheOnClient, DamageMetWhileTheWindowIsBuiltSetsTheFileAsideAtOnceAndTheServerFillsANewOne) {
  PeerOnItsOwnThread peer;
  const quint16 port = startPeer(peer, {{QStringLiteral("carol"), kCarolId}}, [](ProtocolPeer& p) {
    p.setUserPicture(kBobId, bobsPicture());
    // Short notes first, enough for the indexes of the history to take several pages.
    for (int i = 1; i <= kCarolsNotes; ++i) p.postTextMessage(kCarolId, kGeneralRoomId, QStringLiteral("ok %1").arg(i));
    for (int i = 1; i <= kBobsMessages; ++i) {
      const qint64 id = p.postTextMessage(kBobId, kGeneralRoomId, bobsText(i)).textMessageId();
      // The latest ones, which the history shows first, each with a file whose long name makes
      // the attachments take several pages.
      if (i > kBobsMessages - kAttachedMessages)
        p.seedAttachment(id, QStringLiteral("minutes of the build review %1 ").arg(i).repeated(5) + ".txt",
                         bobsText(i).toUtf8(), QByteArray(), kBobId);
    }
  });
  ASSERT_NE(port, 0);
  const QTemporaryDir home(QDir::homePath() + QStringLiteral("/built-window-XXXXXX"));
  ASSERT_TRUE(home.isValid());
  const QProcessEnvironment environment = clientEnvironment(port, home.path());
  const auto start = [&](const char* caseName, const char* label) {
    expectClientCasePasses(QStringLiteral("DamagedCacheClient.") + QLatin1String(caseName), environment, label);
  };

  start("LogsInAsAliceAndLeavesGeneralOpen", "first login");
  const QString path = findDatabaseFile(home.path() + QStringLiteral("/.local/share"));
  ASSERT_FALSE(path.isEmpty());
  const QByteArray sound = database_damage::bytesOf(path);
  ASSERT_FALSE(sound.isEmpty());
  ASSERT_FALSE(QFileInfo::exists(path + "-wal")) << "the client closed its file";
  ASSERT_EQ(database_damage::queryNumber(path, "SELECT COUNT(*) FROM ATTACHMENT"), kAttachedMessages);
  const struct {
    const char* label;
    PagesOf pages;
    // As after a client that ended without saving its memory: the tab's unread count reads the
    // whole history then.
    bool isSnapshotDropped;
  } cases[] = {
      {"the history from a third on, read whole by the unread count", leavesOf("TEXT_MESSAGE", 1.0 / 3, 1), true},
      {"the latest messages, read by the rooms' list", lastLeavesOf("TEXT_MESSAGE", 2, 0), false},
      {"the history before the latest message, read by General's history", lastLeavesOf("TEXT_MESSAGE", 2, 1), false},
      {"the index of the rooms' messages", leavesOf("IDX_TEXT_MESSAGE_ROOM_ID", 0.5, 1), false},
      {"the attachments of the latest messages", leavesOf("ATTACHMENT", 0.5, 1), false},
      {"bob's picture beyond its first page", overflowPagesOf("USER_PICTURE"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const QDir folder = QFileInfo(path).dir();
    for (const QString& entry : folder.entryList({QFileInfo(path).fileName() + "*"}, QDir::Files))
      QFile::remove(folder.filePath(entry));
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(sound), sound.size());
    }
    if (c.isSnapshotDropped) {
      ASSERT_TRUE(database_damage::execute(
          path, "DELETE FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = " +
                    QByteArray::number(int(LocalDataItemDataType::StorageCache))));
    }
    const QList<qint64> pages = c.pages(path);
    ASSERT_FALSE(pages.isEmpty());
    for (const qint64 page : pages) ASSERT_TRUE(database_damage::overwritePage(path, page));

    start("DamageMetWhileTheWindowIsBuiltSetsTheFileAsideAtOnce", c.label);
    EXPECT_EQ(setAsideFiles(path).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(path + "-damaged"));
    EXPECT_EQ(database_damage::integrityCheck(path), "ok");
    EXPECT_EQ(database_damage::queryNumber(path, bobsMessagesQuery().constData()), kBobsMessages);
  }
}

}  // namespace
