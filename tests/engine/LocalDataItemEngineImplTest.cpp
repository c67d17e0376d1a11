#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/EngineEvents.h"
#include "engine/LocalDataItemEngine.h"
#include "model_types/LocalDataItem.h"
#include "storage/LocalDataItemDao.h"
#include "support/LogCapture.h"

namespace {
FlatSet<qint64> idRange(qint64 first, qint64 count) {
  FlatSet<qint64> ids;
  for (qint64 id = first; id < first + count; ++id)
    ids.insert(id);
  return ids;
}
}  // namespace

class LocalDataItemEngineImplTest : public EngineFixture {
 protected:
  LocalDataItemEngine* engine() const { return m_engine->localDataItemEngine(); }
  LocalDataItemList queue() const { return engine()->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, -1); }
};

TEST_F(LocalDataItemEngineImplTest, ReadMarksAreQueuedInBatchesOfAHundredAndAnnouncedInOrder) {
  struct Case {
    qint64 idCount;
    QList<int> batchSizes;
  };
  const QList<Case> cases = {{0, {}}, {1, {1}}, {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}};
  for (const Case& c : cases) {
    for (const LocalDataItem& item : queue())
      engine()->deleteLocalDataItemByLocalDataItemId(item.localDataItemId());
    m_events.clear();
    QList<LocalDataItem> announced;
    m_onEvent = [&](const EngineEvent& event) {
      if (event.type() == EngineEventType::LocalDataItemCreated)
        announced.append(static_cast<const LocalDataItemCreatedEngineEvent&>(event).localDataItem());
    };

    engine()->scheduleSendingTextMessagesReadTimestampsToServer(idRange(1000, c.idCount), 777);

    const LocalDataItemList stored = queue();
    ASSERT_EQ(stored.size(), c.batchSizes.size()) << c.idCount;
    ASSERT_EQ(announced.size(), c.batchSizes.size());
    EXPECT_EQ(m_events.size(), c.batchSizes.size());
    qint64 nextId = 1000;
    for (int i = 0; i < c.batchSizes.size(); ++i) {
      EXPECT_EQ(stored.at(i), announced.at(i));
      const QMap<qint64, qint64> marks = stored.at(i).dataAsTextMessagesReadTimestamps();
      ASSERT_EQ(marks.size(), c.batchSizes.at(i));
      EXPECT_EQ(marks.firstKey(), nextId);
      for (const qint64 readTime : marks)
        EXPECT_EQ(readTime, 777);
      nextId += marks.size();
      if (i > 0) {
        EXPECT_LT(stored.at(i - 1).localDataItemId(), stored.at(i).localDataItemId());
      }
    }
  }
}

TEST_F(LocalDataItemEngineImplTest, TheOldestReadMarkItemComesFirstAndOtherTypesStayOut) {
  LocalDataItemDao* dao = m_storage->localDataItemDao();
  dao->insertOrReplaceLocalDataItem(LocalDataItem(dao->nextLocalDataItemId(), LocalDataItemDataType::StorageCache, "x"));
  engine()->scheduleSendingTextMessagesReadTimestampsToServer({1}, 10);
  engine()->scheduleSendingTextMessagesReadTimestampsToServer({2}, 20);

  const LocalDataItemList oldest = engine()->localDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, 1);
  ASSERT_EQ(oldest.size(), 1);
  EXPECT_EQ(oldest.first().dataAsTextMessagesReadTimestamps(), (QMap<qint64, qint64>{{1, 10}}));
  EXPECT_EQ(queue().size(), 2);
}

TEST_F(LocalDataItemEngineImplTest, DeletingAnnouncesTheFormerItemAndAnUnknownIdIsIgnoredSilently) {
  engine()->scheduleSendingTextMessagesReadTimestampsToServer({1, 2}, 10);
  const LocalDataItem item = queue().first();
  m_events.clear();
  LogCapture log;

  engine()->deleteLocalDataItemByLocalDataItemId(item.localDataItemId() + 100);
  EXPECT_TRUE(m_events.isEmpty());
  EXPECT_EQ(log.count(), 0);
  EXPECT_EQ(queue().size(), 1);

  LocalDataItem deleted;
  m_onEvent = [&](const EngineEvent& event) {
    deleted = static_cast<const LocalDataItemDeletedEngineEvent&>(event).localDataItem();
  };
  engine()->deleteLocalDataItemByLocalDataItemId(item.localDataItemId());
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::LocalDataItemDeleted});
  EXPECT_EQ(deleted, item);
  EXPECT_TRUE(queue().isEmpty());
}
