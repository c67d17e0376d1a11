// The write-ahead log of a profile's database, written a batch a turn as the window writes it: its
// checkpoints copy the log into the database file on a thread of their own, the log stays bounded
// however close together the batches come, and everything committed is in the file once the
// storage is closed.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage/impl/StorageImpl.h"
#include "storage/impl/WalCheckpointer.h"
#include "support/DatabaseFileWrites.h"

namespace {

using storage_impl::WalCheckpointer;
using test_support::DatabaseFileWrites;

// A picture of 16 KB fills four pages and a bit; a batch of them is a share of a first
// synchronisation's writes.
constexpr int kPicturesPerBatch = 100;
constexpr qint64 kFrameBytes = 4096 + 24;

class WriteAheadLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseFileWrites::install();
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("profile/" + StorageImpl::databaseFileName());
    m_storage = std::make_unique<StorageImpl>(m_path, nullptr);
  }

  // One batch, committed on the next turn as the storage commits every batch.
  void writeBatch(int batch) {
    for (int i = 0; i < kPicturesPerBatch; ++i) {
      const qint64 userId = qint64(batch) * 1000 + i;
      m_storage->userDao()->insertOrReplaceUser(
          User(userId, QStringLiteral("user%1").arg(userId), QString(), UserStatus::Active, false, UserProperties(), 1, 1));
      m_storage->userPictureDao()->insertOrReplaceUserPicture(
          UserPicture(userId, QByteArray(16 * 1024, char('a' + batch % 26)), UserPictureProperties(), batch, batch));
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_storage->database()->isInTransaction(); }, 5000));
  }

  qint64 logBytes() const { return QFileInfo(m_path + "-wal").size(); }

  long long count(const QString& sql) const {
    SQLiteStatementWrapper statement(sql, m_storage->database());
    return statement.nextRow() ? statement.nextInt64() : -1;
  }

  QTemporaryDir m_dir;
  QString m_path;
  std::unique_ptr<StorageImpl> m_storage;
};

TEST_F(WriteAheadLogTest, TheCheckpointsRunOnAThreadOfTheirOwn) {
  const DatabaseFileWrites::Counts onWindowBefore = DatabaseFileWrites::onThisThread();
  const DatabaseFileWrites::Counts allBefore = DatabaseFileWrites::total();
  // Past a checkpoint's thousand frames more than once, short of the writer's own bound even if
  // the log never starts over.
  for (int batch = 1; batch <= 5; ++batch)
    writeBatch(batch);
  ASSERT_GE(logBytes(), WalCheckpointer::kFramesToCheckpoint * kFrameBytes) << "the log never grew";
  ASSERT_LT(logBytes(), WalCheckpointer::kFramesToCheckpointHere * kFrameBytes);

  EXPECT_EQ(DatabaseFileWrites::onThisThread().pages, onWindowBefore.pages) << "the window's thread copied pages";
  EXPECT_EQ(DatabaseFileWrites::onThisThread().syncs, onWindowBefore.syncs) << "the window's thread waited for the disk";
  EXPECT_TRUE(QTest::qWaitFor([&] { return DatabaseFileWrites::total().syncs > allBefore.syncs; }, 10'000))
      << "no checkpoint ran";
  EXPECT_GE(DatabaseFileWrites::total().pages - allBefore.pages, WalCheckpointer::kFramesToCheckpoint);
}

TEST_F(WriteAheadLogTest, TheLogStaysBoundedHoweverCloseTogetherTheBatchesCome) {
  // Each batch right after the last one's commit, which leaves the checkpoint thread no time to
  // copy the log before the next write: ten times the frames of a checkpoint.
  const int batches = 10 * WalCheckpointer::kFramesToCheckpoint / (kPicturesPerBatch * 5) + 1;
  qint64 longest = 0;
  for (int batch = 1; batch <= batches; ++batch) {
    writeBatch(batch);
    longest = std::max(longest, logBytes());
  }
  // The bound, the batch that reached it and the one that started the log over.
  EXPECT_LE(longest, qint64(WalCheckpointer::kFramesToCheckpointHere + 2 * kPicturesPerBatch * 6) * kFrameBytes);

  // Nothing of it is lost: the checkpoint at the end copies the rest, and the log goes.
  m_storage.reset();
  EXPECT_FALSE(QFileInfo::exists(m_path + "-wal"));
  m_storage = std::make_unique<StorageImpl>(m_path, nullptr);
  EXPECT_EQ(count("SELECT COUNT(*) FROM USER_PICTURE"), qint64(batches) * kPicturesPerBatch);
  SQLiteStatementWrapper check(QStringLiteral("PRAGMA integrity_check"), m_storage->database());
  ASSERT_TRUE(check.nextRow());
  EXPECT_EQ(check.nextString(), "ok");
}

}  // namespace
