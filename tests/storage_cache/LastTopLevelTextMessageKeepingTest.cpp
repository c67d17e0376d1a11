// Every room item of the room list asks for its room's latest top-level message whenever it is
// made: the text message cache keeps the answer per room through its writes instead of asking the
// database each time. After any sequence of inserts, edits (a move to another room, a message
// turned into a comment or back), deletions, read marks and bulk deletes it must equal the
// database's answer for every room.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>

#include "storage_cache/impl/TextMessageCache.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

namespace last_top_level_keeping_test {

using namespace message_cache_test;
using storage_cache_impl::TextMessageCache;

// Room 13 has no row and so never a message.
const QList<qint64> kRooms = {10, 11, 12, 13};

class LastTopLevelTextMessageKeepingTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }

  void TearDown() override {
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  void expectEveryRoomAgrees() {
    for (const qint64 roomId : kRooms)
      EXPECT_EQ(m_cache->lastTopLevelTextMessageInRoom(roomId), databaseTextMessages()->lastTopLevelTextMessageInRoom(roomId))
          << "room " << roomId;
  }

  int databaseReads() const { return m_counting->calls("lastTopLevelTextMessageInRoom"); }

  std::unique_ptr<CountingTextMessageDao> m_counting;
  std::unique_ptr<TextMessageCache> m_cache;
};

class LastTopLevelTextMessageShuffleTest : public LastTopLevelTextMessageKeepingTest,
                                           public ::testing::WithParamInterface<unsigned> {};

TEST_P(LastTopLevelTextMessageShuffleTest, TheKeptAnswerEqualsTheDatabasesAfterRandomWrites) {
  QRandomGenerator random(GetParam());
  // Few ids, so that new messages land below and above a room's latest and deleted ids come back.
  constexpr int kIds = 24;
  const QList<qint64> users = {kAlice, kBob, kCarol, kDave};
  qint64 clock = 100'000;
  const auto anyId = [&] { return qint64(random.bounded(1, kIds + 1)); };
  const auto anyRoom = [&] { return qint64(random.bounded(10, 13)); };
  // Top-level as 0 and as any value below 1; a comment's parent need not be held.
  const auto anyParent = [&] {
    const int kind = random.bounded(4);
    return kind == 0 ? qint64(0) : kind == 1 ? qint64(-random.bounded(1, 3)) : anyId();
  };
  // Equal creation times often: the latest is the one of the highest id, whatever the times say.
  const auto anyMessage = [&](qint64 id) {
    const qint64 time = ++clock;
    TextMessage textMessage(id, users.at(random.bounded(4)), anyRoom(), anyParent(), TextMessageType::Regular,
                            TextMarkupType::TextPlain, QStringLiteral("message %1 at %2").arg(id).arg(time),
                            TextMessageProperties(), random.bounded(2) ? 5000 : time, time);
    return textMessage;
  };
  const auto storedIds = [&] { return databaseTextMessages()->selectAllTextMessageIds(); };
  const auto anyStoredId = [&] {
    const FlatSet<qint64> ids = storedIds();
    return ids.isEmpty() ? qint64(0) : ids.at(random.bounded(int(ids.size())));
  };
  LogCapture log;  // the refused duplicates and absent ids are logged
  for (int step = 0; step < 800; ++step) {
    const int action = random.bounded(40);
    if (action < 10) {
      m_cache->insertTextMessage(anyMessage(anyId()));
    } else if (action < 13) {
      // A batch, sometimes repeating an id within itself.
      QList<TextMessage> batch;
      for (int i = random.bounded(1, 4); i > 0; --i)
        batch.append(anyMessage(random.bounded(3) == 0 && !batch.isEmpty() ? batch.constLast().textMessageId() : anyId()));
      m_cache->insertTextMessages(batch);
    } else if (action < 24) {
      const qint64 id = anyStoredId();
      const TextMessage before = databaseTextMessages()->findTextMessageByTextMessageId(id);
      if (before.isNull())
        continue;
      // An edit in place, a move to another room, or another parent (top-level and comment both ways).
      const int change = random.bounded(3);
      const qint64 time = ++clock;
      TextMessage after(id, before.userId(), change == 1 ? anyRoom() : before.roomId(),
                        change == 2 ? anyParent() : before.parentTextMessageId(), before.textMessageType(),
                        before.textMarkupType(), QStringLiteral("edited %1").arg(time), before.properties(),
                        before.createdUtcMillis(), time);
      m_cache->updateTextMessage(after);
    } else if (action < 31) {
      m_cache->deleteTextMessageByTextMessageId(random.bounded(4) == 0 ? anyId() : anyStoredId());
    } else if (action < 34) {
      FlatSet<qint64> ids;
      for (int i = random.bounded(1, 4); i > 0; --i)
        ids.insert(random.bounded(2) ? anyStoredId() : anyId());
      m_cache->setTextMessageReadTimestampsByTextMessageIds(ids, users.at(random.bounded(4)), ++clock);
    } else if (action < 37) {
      m_cache->setReadTimestampsForUnreadTextMessagesInRoom(anyRoom(), users.at(random.bounded(4)), ++clock);
    } else if (action == 37) {
      const qint64 low = anyId();
      m_cache->deleteTextMessagesByRoomIdAndTextMessageIdRange(anyRoom(), EntityIdRange(low, low + random.bounded(4)));
    } else if (action == 38) {
      if (random.bounded(3) == 0)
        m_cache->deleteTextMessagesByRoomId(anyRoom());
      else
        m_cache->deleteTextMessagesByUserId(users.at(random.bounded(4)));
    } else {
      m_cache->clear();
    }
    expectEveryRoomAgrees();
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << GetParam() << ", step " << step;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LastTopLevelTextMessageShuffleTest, ::testing::Values(1u, 777u, 4242u, 31337u));

// Messages 3 and 5 top-level and 7 a comment on 3 in room 10, 8 in room 11; what a write does to
// the database reads that follow of rooms 10 and 11.
struct KeepingCase {
  const char* name;
  std::function<void(TextMessageCache*)> write;
  int readsAfter;
};

void PrintTo(const KeepingCase& keepingCase, std::ostream* out) { *out << keepingCase.name; }

TextMessage withParent(const TextMessage& textMessage, qint64 parentTextMessageId) {
  return TextMessage(textMessage.textMessageId(), textMessage.userId(), textMessage.roomId(), parentTextMessageId,
                     textMessage.textMessageType(), textMessage.textMarkupType(), textMessage.text(),
                     textMessage.properties(), textMessage.createdUtcMillis(), textMessage.lastModifiedUtcMillis());
}

TextMessage inRoom(const TextMessage& textMessage, qint64 roomId) {
  return TextMessage(textMessage.textMessageId(), textMessage.userId(), roomId, textMessage.parentTextMessageId(),
                     textMessage.textMessageType(), textMessage.textMarkupType(), textMessage.text(),
                     textMessage.properties(), textMessage.createdUtcMillis(), textMessage.lastModifiedUtcMillis());
}

class LastTopLevelTextMessageWriteTest : public LastTopLevelTextMessageKeepingTest,
                                         public ::testing::WithParamInterface<KeepingCase> {};

TEST_P(LastTopLevelTextMessageWriteTest, AWriteThatTellsTheAnswerSparesTheDatabaseRead) {
  for (const TextMessage& textMessage : {makeTextMessage(3, kAlice, 10), makeTextMessage(5, kBob, 10),
                                         makeTextMessage(7, kAlice, 10, 3), makeTextMessage(8, kCarol, 11)})
    databaseTextMessages()->insertTextMessage(textMessage);
  m_cache->lastTopLevelTextMessageInRoom(10);
  m_cache->lastTopLevelTextMessageInRoom(11);
  m_cache->lastTopLevelTextMessageInRoom(11);
  EXPECT_EQ(databaseReads(), 2);
  m_counting->resetCalls();
  GetParam().write(m_cache.get());
  EXPECT_EQ(m_cache->lastTopLevelTextMessageInRoom(10), databaseTextMessages()->lastTopLevelTextMessageInRoom(10));
  EXPECT_EQ(m_cache->lastTopLevelTextMessageInRoom(11), databaseTextMessages()->lastTopLevelTextMessageInRoom(11));
  EXPECT_EQ(databaseReads(), GetParam().readsAfter);
}

const KeepingCase kKeepingCases[] = {
    {"ALaterTopLevelMessage", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(9, kBob, 10)); }, 0},
    {"AnEarlierTopLevelMessage", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(4, kBob, 10)); }, 0},
    {"ALaterComment", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(9, kBob, 10, 5)); }, 0},
    {"TheLatestEdited",
     [](TextMessageCache* c) {
       TextMessage edited = makeTextMessage(5, kBob, 10);
       edited.setText("edited");
       c->updateTextMessage(edited);
     },
     0},
    {"ACommentMadeTopLevelAboveTheLatest",
     [](TextMessageCache* c) { c->updateTextMessage(withParent(makeTextMessage(7, kAlice, 10, 3), 0)); }, 0},
    {"TheLatestMadeAComment",
     [](TextMessageCache* c) { c->updateTextMessage(withParent(makeTextMessage(5, kBob, 10), 3)); }, 1},
    {"TheLatestMovedToARoomWithALaterOne",
     [](TextMessageCache* c) { c->updateTextMessage(inRoom(makeTextMessage(5, kBob, 10), 11)); }, 1},
    {"TheLatestDeleted", [](TextMessageCache* c) { c->deleteTextMessageByTextMessageId(5); }, 1},
    {"AnEarlierOneDeleted", [](TextMessageCache* c) { c->deleteTextMessageByTextMessageId(3); }, 0},
    {"ReadMarksOnTheLatest",
     [](TextMessageCache* c) { c->setTextMessageReadTimestampsByTextMessageIds({5}, kAlice, 100); }, 1},
    {"ReadMarksOnOthers",
     [](TextMessageCache* c) { c->setTextMessageReadTimestampsByTextMessageIds({3, 7}, kAlice, 100); }, 0},
    {"ARoomReadWhoseLatestWasRead",
     [](TextMessageCache* c) { c->setReadTimestampsForUnreadTextMessagesInRoom(11, kBob, 100); }, 1},
};

INSTANTIATE_TEST_SUITE_P(Writes, LastTopLevelTextMessageWriteTest, ::testing::ValuesIn(kKeepingCases),
                         [](const ::testing::TestParamInfo<KeepingCase>& info) { return info.param.name; });

}  // namespace last_top_level_keeping_test
