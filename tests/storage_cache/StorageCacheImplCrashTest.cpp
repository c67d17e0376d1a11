// A child process writes through the storage cache and is killed with SIGKILL at chosen points;
// the file must then hold every committed batch, and a snapshot only where it is still true.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>

#include "StorageCacheFixture.h"
#include "model_types/DiscussionChart.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemList.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "storage/LocalDataItemDao.h"
#include "storage/TextMessageDao.h"
#include "storage_cache/StorageCache.h"
#include "support/LogCapture.h"

namespace {

constexpr int kMessagesPerBatch = 20;

class StorageCacheImplCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("profile/" + StorageImpl::databaseFileName());
  }

  // Runs the child until it prints `line`, then kills it.
  void runAndKillAfter(int firstBatch, int lastBatch, const QString& end, const QByteArray& line) {
    QProcess child;
    child.setProgram(QStringLiteral(QUELDA_STORAGE_CACHE_CRASH_CHILD));
    child.setArguments({m_path, QString::number(firstBatch), QString::number(lastBatch), end});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
    ASSERT_TRUE(child.waitForStarted(10000));
    QList<QByteArray> lines;
    bool seen = false;
    QDeadlineTimer deadline(30000);
    while (!seen && !deadline.hasExpired()) {
      while (!seen && child.canReadLine()) {
        lines << child.readLine().trimmed();
        seen = lines.constLast() == line;
      }
      if (!seen && (child.state() == QProcess::NotRunning || !child.waitForReadyRead(int(deadline.remainingTime()))))
        break;
    }
    child.kill();  // SIGKILL
    ASSERT_TRUE(child.waitForFinished(10000));
    m_childOutput += lines.join(' ') + '\n' + child.readAllStandardError();
    ASSERT_TRUE(seen) << m_childOutput.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  }

  qsizetype snapshotRowCount() const {
    StorageImpl file(m_path, nullptr);
    return file.localDataItemDao()->selectLocalDataItemsByDataType(kSnapshotType, -1).size();
  }

  FlatSet<qint64> storedMessageIds() const {
    StorageImpl file(m_path, nullptr);
    return file.textMessageDao()->selectAllTextMessageIds();
  }

  static FlatSet<qint64> idsOfBatches(int first, int last) {
    QList<qint64> ids;
    for (int batch = first; batch <= last; ++batch) {
      for (int i = 0; i < kMessagesPerBatch; ++i)
        ids << qint64(batch) * 1000 + i;
    }
    return FlatSet<qint64>(ids);
  }

  // A cache started on the file answers like the file itself, with nothing logged: a snapshot it
  // loaded was true, or there was none.
  void expectACacheStartAgreesWithTheFile() {
    LogCapture log;
    auto* database = new StorageImpl(m_path, nullptr);
    std::unique_ptr<StorageCache> cache(StorageCache::createImpl(database, nullptr));
    EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty()) << log.messages().join("\n").toStdString();
    TextMessageDao* cached = cache->textMessageDao();
    TextMessageDao* stored = database->textMessageDao();
    for (qint64 userId : {1, 2})
      EXPECT_EQ(cached->unreadTextMessagesSummaryByUserId(userId), stored->unreadTextMessagesSummaryByUserId(userId));
    EXPECT_EQ(cached->discussionChartByRoomId(10).toByteArray(), stored->discussionChartByRoomId(10).toByteArray());
    EXPECT_EQ(cached->textMessageSummaryChecksum(10, 7), stored->textMessageSummaryChecksum(10, 7));
    EXPECT_EQ(cached->textMessageCount(), stored->textMessageCount());
  }

  QTemporaryDir m_dir;
  QString m_path;
  QByteArray m_childOutput;  // what the children printed, for failure messages
};

TEST_F(StorageCacheImplCrashTest, ASnapshotSavedAndCommittedSurvivesTheKill) {
  runAndKillAfter(1, 2, "save", "saved");
  EXPECT_EQ(snapshotRowCount(), 1) << m_childOutput.toStdString();
  EXPECT_EQ(storedMessageIds(), idsOfBatches(1, 2));
  expectACacheStartAgreesWithTheFile();
}

// The start removes the snapshot in the first batch; killed before that batch is committed, the
// file is as it was, snapshot included, and the snapshot is still true.
TEST_F(StorageCacheImplCrashTest, KilledBeforeItsFirstCommitTheFileKeepsItsTrueSnapshot) {
  runAndKillAfter(1, 1, "save", "saved");
  runAndKillAfter(1, 0, "stay", "opened");
  EXPECT_EQ(snapshotRowCount(), 1) << m_childOutput.toStdString();
  EXPECT_EQ(storedMessageIds(), idsOfBatches(1, 1));
  expectACacheStartAgreesWithTheFile();
}

// Killed before it saved: every committed batch is in the file and the earlier snapshot is gone,
// for it no longer describes the tables.
TEST_F(StorageCacheImplCrashTest, KilledBeforeTheSnapshotKeepsEveryCommittedBatchAndNoStaleSnapshot) {
  runAndKillAfter(1, 1, "save", "saved");
  runAndKillAfter(2, 4, "stay", "committed 4");
  EXPECT_EQ(snapshotRowCount(), 0) << m_childOutput.toStdString();
  EXPECT_EQ(storedMessageIds(), idsOfBatches(1, 4));
  expectACacheStartAgreesWithTheFile();
}

// A write after the save drops the saved snapshot through the change triggers.
TEST_F(StorageCacheImplCrashTest, AWriteAfterTheSnapshotDropsIt) {
  runAndKillAfter(1, 2, "save-write", "written");
  EXPECT_EQ(snapshotRowCount(), 0) << m_childOutput.toStdString();
  EXPECT_EQ(storedMessageIds(), idsOfBatches(1, 3));
  expectACacheStartAgreesWithTheFile();
}

}  // namespace
