#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "DatabaseStorageFixture.h"
#include "model_types/UserSet.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"

namespace {

constexpr int kRowsPerBatch = 200;

// The child writes batches of users with pictures; each test kills it with SIGKILL.
class StorageCrashSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("profile/" + StorageImpl::databaseFileName());
  }

  void start(int batches, int stopInBatch) {
    m_child.setProgram(QStringLiteral(QUELDA_STORAGE_CRASH_CHILD));
    m_child.setArguments({m_path, QString::number(batches), QString::number(kRowsPerBatch),
                          QString::number(stopInBatch)});
    m_child.setProcessChannelMode(QProcess::SeparateChannels);
    m_child.start();
    ASSERT_TRUE(m_child.waitForStarted(10000));
  }

  // Reads lines until one equals the text; false when the child ends or 30 s pass first.
  bool waitForLine(const QByteArray& line) {
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
      while (m_child.canReadLine()) {
        const QByteArray read = m_child.readLine().trimmed();
        m_lines << read;
        if (read == line)
          return true;
      }
      if (m_child.state() == QProcess::NotRunning || !m_child.waitForReadyRead(int(deadline.remainingTime())))
        return false;
    }
    return false;
  }

  void kill() {
    m_child.kill();  // SIGKILL
    ASSERT_TRUE(m_child.waitForFinished(10000));
    EXPECT_EQ(m_child.exitStatus(), QProcess::CrashExit);
    m_lines << m_child.readAllStandardOutput().split('\n');
  }

  int lastCommittedBatch() const {
    int last = 0;
    for (const QByteArray& line : m_lines) {
      if (line.startsWith("committed "))
        last = line.mid(10).toInt();
    }
    return last;
  }

  // Opens what the child left, checks it and gives the batches it holds, each either whole or
  // absent: batch k is users k * 100000 + 0 .. rows - 1, each with a picture.
  QList<int> batchesInDatabase() {
    StorageImpl storage(m_path, nullptr);
    {
      SQLiteStatementWrapper check("PRAGMA integrity_check", storage.database());
      EXPECT_TRUE(check.nextRow());
      EXPECT_EQ(check.nextString(), "ok");
      SQLiteStatementWrapper foreignKeys("PRAGMA foreign_key_check", storage.database());
      EXPECT_FALSE(foreignKeys.nextRow());
    }
    QMap<int, int> rowsPerBatch;
    const UserSet users = storage.userDao()->selectAllUsers();
    for (const User& user : users.users()) {
      ++rowsPerBatch[int(user.userId() / 100000)];
      EXPECT_EQ(storage.userPictureDao()->userPictureLastModifiedUtcMillisByUserId(user.userId()),
                user.userId() / 100000);
    }
    EXPECT_EQ(storage.userPictureDao()->userPictureCount(), users.size());
    QList<int> batches;
    for (auto it = rowsPerBatch.cbegin(); it != rowsPerBatch.cend(); ++it) {
      EXPECT_EQ(it.value(), kRowsPerBatch) << "batch " << it.key() << " is partial";
      batches << it.key();
    }
    return batches;
  }

  static QList<int> range(int first, int last) {
    QList<int> values;
    for (int i = first; i <= last; ++i)
      values << i;
    return values;
  }

  QTemporaryDir m_dir;
  QString m_path;
  QProcess m_child;
  QList<QByteArray> m_lines;
};

TEST_F(StorageCrashSafetyTest, KilledInTheMiddleOfABatchTheFileHoldsExactlyTheCommittedBatches) {
  // The child stops halfway through each given batch, with part of it written (and, with 16 KB
  // pictures, spilled into the write-ahead log) but not committed.
  for (int stopInBatch : {1, 2, 5}) {
    SCOPED_TRACE(stopInBatch);
    m_lines.clear();
    QDir(m_dir.path()).removeRecursively();
    start(10, stopInBatch);
    ASSERT_TRUE(waitForLine("mid " + QByteArray::number(stopInBatch))) << m_lines.join(' ').toStdString();
    kill();
    EXPECT_EQ(lastCommittedBatch(), stopInBatch - 1);
    EXPECT_EQ(batchesInDatabase(), range(1, stopInBatch - 1));
  }
}

TEST_F(StorageCrashSafetyTest, KilledAtAnyMomentNoBatchIsHalfThere) {
  start(1000, 0);
  ASSERT_TRUE(waitForLine("committed 3")) << m_lines.join(' ').toStdString();
  kill();
  const int reported = lastCommittedBatch();
  const QList<int> batches = batchesInDatabase();
  ASSERT_FALSE(batches.isEmpty());
  // A batch may have been committed just before the kill without its line being read.
  EXPECT_EQ(batches, range(1, batches.last()));
  EXPECT_GE(batches.last(), reported);
  EXPECT_LE(batches.last(), reported + 1);

  // The database goes on from there.
  StorageImpl storage(m_path, nullptr);
  storage.userDao()->insertOrReplaceUser(
      User(1, "after", QString(), UserStatus::Active, false, UserProperties(), 0, 0));
}

}  // namespace
