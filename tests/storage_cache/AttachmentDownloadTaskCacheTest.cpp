// The download task cache and its twin, the upload task cache, over one typed suite.
#include "storage_cache/impl/AttachmentDownloadTaskCache.h"

#include <gtest/gtest.h>

#include "core/prime/DataLayerException.h"
#include "storage_cache/impl/AttachmentUploadTaskCache.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;

namespace {

// Gives the typed suite one set of names for the download side. UploadKind has to offer the same
// names, as the tests reach the tasks through these alone.
struct DownloadKind {
  using Task = AttachmentDownloadTask;
  using Cache = storage_cache_impl::AttachmentDownloadTaskCache;
  using CountingDao = CountingAttachmentDownloadTaskDao;
  static constexpr const char* kClassName = "AttachmentDownloadTaskCache";
  static constexpr const char* kTable = "ATTACHMENT_DOWNLOAD_TASK";
  // This and kDelete are the names the counting layer files its calls under, so they have to match
  // the method names exactly.
  static constexpr const char* kSelectAll = "selectAllAttachmentDownloadTasks";
  static constexpr const char* kDelete = "deleteAttachmentDownloadTaskByAttachmentId";
  static AttachmentDownloadTaskDao* dao(Storage* storage) { return storage->attachmentDownloadTaskDao(); }
  // otherState picks a second state, so that a replaced task can differ from the first in state as
  // well as in path.
  static Task task(qint64 attachmentId, const QString& path, bool otherState = false) {
    return Task(attachmentId, path, otherState ? AttachmentDownloadTaskState::Completed : AttachmentDownloadTaskState::Active);
  }
  // These helpers take the interface, so one call serves the cache, the counting layer and the
  // database alike.
  static void insert(AttachmentDownloadTaskDao* dao, const Task& task) { dao->insertOrReplaceAttachmentDownloadTask(task); }
  static void remove(AttachmentDownloadTaskDao* dao, qint64 id) { dao->deleteAttachmentDownloadTaskByAttachmentId(id); }
  static Task find(AttachmentDownloadTaskDao* dao, qint64 id) { return dao->findAttachmentDownloadTaskByAttachmentId(id); }
  static QList<Task> all(AttachmentDownloadTaskDao* dao) { return dao->selectAllAttachmentDownloadTasks(); }
};

// Mirrors DownloadKind name for name; the second state here is Paused where the download side has
// Completed.
struct UploadKind {
  using Task = AttachmentUploadTask;
  using Cache = storage_cache_impl::AttachmentUploadTaskCache;
  using CountingDao = CountingAttachmentUploadTaskDao;
  static constexpr const char* kClassName = "AttachmentUploadTaskCache";
  static constexpr const char* kTable = "ATTACHMENT_UPLOAD_TASK";
  static constexpr const char* kSelectAll = "selectAllAttachmentUploadTasks";
  static constexpr const char* kDelete = "deleteAttachmentUploadTaskByAttachmentId";
  static AttachmentUploadTaskDao* dao(Storage* storage) { return storage->attachmentUploadTaskDao(); }
  static Task task(qint64 attachmentId, const QString& path, bool otherState = false) {
    return Task(attachmentId, path, otherState ? AttachmentUploadTaskState::Paused : AttachmentUploadTaskState::Active);
  }
  static void insert(AttachmentUploadTaskDao* dao, const Task& task) { dao->insertOrReplaceAttachmentUploadTask(task); }
  static void remove(AttachmentUploadTaskDao* dao, qint64 id) { dao->deleteAttachmentUploadTaskByAttachmentId(id); }
  static Task find(AttachmentUploadTaskDao* dao, qint64 id) { return dao->findAttachmentUploadTaskByAttachmentId(id); }
  static QList<Task> all(AttachmentUploadTaskDao* dao) { return dao->selectAllAttachmentUploadTasks(); }
};

// Attachments 1 to 9 of message 10; tasks of attachments 7, 2 and 5, inserted in that order.
template <typename Kind>
class AttachmentTaskCacheTest : public MessageCacheFixture {
 protected:
  using Task = typename Kind::Task;

  void SetUp() override {
    MessageCacheFixture::SetUp();
    databaseTextMessages()->insertTextMessage(makeTextMessage(10, kAlice, 10));
    // The attachments come before the tasks that refer to them. Those without a task, such as 3,
    // 4, 8 and 9, are there for the tests to use.
    for (qint64 id = 1; id <= 9; ++id)
      databaseAttachments()->insertAttachment(makeAttachment(id, 10, 10));
    // Inserted out of order, so that a listing by attachment id cannot be mistaken for one in
    // order of insertion.
    for (const qint64 id : {7, 2, 5})
      Kind::insert(Kind::dao(m_database), Kind::task(id, QStringLiteral("/downloads/%1").arg(id)));
    // Made after the tasks are in and wrapped around the same database object, so the set-up does
    // not show in its counts.
    m_counting = std::make_unique<typename Kind::CountingDao>(Kind::dao(m_database));
    m_cache = std::make_unique<typename Kind::Cache>(m_counting.get());
  }

  void TearDown() override {
    // Dropped before the base fixture's own clean-up, while the objects the cache points to still
    // exist.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  // A load is one call of the read that lists the whole table, so this tells how often the cache
  // filled itself.
  int loads() const { return m_counting->calls(Kind::kSelectAll); }
  // Builds the expected debug text, for example "AttachmentUploadTaskCache[3]" for three tasks in
  // memory.
  QString countText(int count) const { return QStringLiteral("%1[%2]").arg(Kind::kClassName).arg(count); }

  std::unique_ptr<typename Kind::CountingDao> m_counting;
  std::unique_ptr<typename Kind::Cache> m_cache;
};

using Kinds = ::testing::Types<DownloadKind, UploadKind>;
// Runs each test below once for each kind. Inside them TypeParam is the kind, and members need
// this-> because the base class depends on it.
TYPED_TEST_SUITE(AttachmentTaskCacheTest, Kinds);

TYPED_TEST(AttachmentTaskCacheTest, LoadsEveryTaskOnceOnFirstUseAndListsThemByAttachmentId) {
  // Neither making the cache nor asking for its debug text loads anything.
  EXPECT_EQ(this->m_cache->toString(), this->countText(0));
  EXPECT_EQ(this->loads(), 0);
  EXPECT_EQ(TypeParam::find(this->m_cache.get(), 5), TypeParam::task(5, "/downloads/5"));
  EXPECT_EQ(TypeParam::find(this->m_cache.get(), 2), TypeParam::task(2, "/downloads/2"));
  const QList<typename TypeParam::Task> all = TypeParam::all(this->m_cache.get());
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all.at(0).attachmentId(), 2);
  EXPECT_EQ(all.at(1).attachmentId(), 5);
  EXPECT_EQ(all.at(2).attachmentId(), 7);
  EXPECT_EQ(this->loads(), 1);
  // One database call in total: both finds and the listing were answered from that single load.
  EXPECT_EQ(this->m_counting->totalCalls(), 1);
  EXPECT_EQ(this->m_cache->toString(), this->countText(3));
}

// The count goes from 3 to 3 as 5 is replaced, to 4 with 9, back to 3 without 7, and stays there
// when 8 is removed.
TYPED_TEST(AttachmentTaskCacheTest, WritesReachTheDatabaseAndMemoryAlike) {
  auto* cache = this->m_cache.get();
  TypeParam::insert(cache, TypeParam::task(5, "/elsewhere/5", true));  // replaces every field
  EXPECT_EQ(this->loads(), 1);  // a write is a first use too
  EXPECT_EQ(cache->toString(), this->countText(3));
  TypeParam::insert(cache, TypeParam::task(9, "/downloads/9"));
  TypeParam::remove(cache, 7);
  TypeParam::remove(cache, 8);  // no such task: the database is asked all the same
  // Both removals are passed on, the one of 8 included, though memory already shows that it has no
  // task.
  EXPECT_EQ(this->m_counting->calls(TypeParam::kDelete), 2);
  EXPECT_EQ(cache->toString(), this->countText(3));

  EXPECT_EQ(TypeParam::find(cache, 5), TypeParam::task(5, "/elsewhere/5", true));
  EXPECT_TRUE(TypeParam::find(cache, 7).isNull());
  // Compares memory with the table itself, read past the cache, so a write that reached just one
  // of them would show.
  EXPECT_EQ(TypeParam::all(cache), TypeParam::all(TypeParam::dao(this->m_database)));
  EXPECT_EQ(this->loads(), 1);
}

TYPED_TEST(AttachmentTaskCacheTest, AfterAClearTheNextUseLoadsAgain) {
  // Forces the load before the row below is written; otherwise the first find would load 3 along
  // with the rest.
  TypeParam::find(this->m_cache.get(), 2);
  // Written straight to the table, which the cache cannot notice: it goes on answering that 3 has
  // no task until it is cleared.
  TypeParam::insert(TypeParam::dao(this->m_database), TypeParam::task(3, "/behind/the/cache"));
  EXPECT_TRUE(TypeParam::find(this->m_cache.get(), 3).isNull());
  this->m_cache->clear();
  EXPECT_EQ(this->m_cache->toString(), this->countText(0));
  EXPECT_EQ(TypeParam::find(this->m_cache.get(), 3), TypeParam::task(3, "/behind/the/cache"));
  EXPECT_EQ(this->loads(), 2);
}

// A failed load must leave the cache unloaded: an empty map would answer "no tasks" until the next
// clear, and the transfers of the tasks it hides would never resume.
TYPED_TEST(AttachmentTaskCacheTest, AFailedLoadLeavesTheCacheUnloaded) {
  {
    // The table is away until the closing brace, so it is back for the listing after the block.
    TableAway away(this->m_database, TypeParam::kTable);
    EXPECT_THROW(TypeParam::find(this->m_cache.get(), 2), DataLayerException);
    // A write fails at the database before memory is touched.
    EXPECT_THROW(TypeParam::insert(this->m_cache.get(), TypeParam::task(4, "/downloads/4")), DataLayerException);
  }
  EXPECT_EQ(this->m_cache->toString(), this->countText(0));
  // Three tasks show both halves: a cache that took the failed load for an empty table would list
  // 0, and one that had kept the refused task of 4 would list 4.
  EXPECT_EQ(TypeParam::all(this->m_cache.get()).size(), 3);
}

}  // namespace
