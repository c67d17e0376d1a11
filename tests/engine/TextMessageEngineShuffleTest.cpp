// Creates, edits, moves, deletions and read marks in a random (seeded) order; after every step the
// stored messages, the deletion events, the discussion charts and the unread summaries must agree
// with what a plain model of the messages says.
#include <gtest/gtest.h>

#include <QMap>

#include <random>

#include "TextMessageEngineFixture.h"
#include "model_types/DiscussionChart.h"
#include "model_types/UnreadTextMessagesSummary.h"

namespace {

const QList<qint64> kRoomIds = {10, 20};
// Who is in which room. The unread sets and the skipped read times are worked out from this, so it
// has to match the rooms the fixture sets up. User 4 is in none, and his summary must stay empty.
const QMap<qint64, FlatSet<qint64>> kRoomIdsByUserId = {{1, {10, 20}}, {2, {10}}, {3, {20}}, {4, {}}};

// The model has no entry for a room where all is read, while the engine may keep one with an empty
// set. {10: {}, 20: {7}} becomes {20: {7}}, and the two can be compared.
QMap<qint64, FlatSet<qint64>> withoutEmptyRooms(QMap<qint64, FlatSet<qint64>> map) {
  map.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
  return map;
}

}  // namespace

// Each operation makes a random change through the engine and the same change in m_model, written
// out in the simplest way. Operations that delete also fill m_expectedDeleted, which the test
// empties before each step.
class TextMessageEngineShuffleTest : public TextMessageEngineFixture, public ::testing::WithParamInterface<unsigned> {
 public:
  // The list must not be empty, as the modulo would divide by zero; callers check that first.
  qint64 pick(const QList<qint64>& list) { return list.at(int(m_random() % list.size())); }
  // Both ends are included, hence the + 1: between(1, 3) takes the remainder by 3 and gives 1, 2
  // or 3.
  qint64 between(qint64 low, qint64 high) { return low + qint64(m_random() % quint64(high - low + 1)); }

  // QMap is sorted by key, so the ids come out ascending. The list is a copy, which lets
  // modelDelete remove entries while it walks through it.
  QList<qint64> modelIds(const std::function<bool(const TextMessage&)>& wanted) const {
    QList<qint64> ids;
    for (const TextMessage& m : m_model)
      if (wanted(m))
        ids.append(m.textMessageId());
    return ids;
  }

  // Removes a message and its discussion from the model; returns what went.
  FlatSet<qint64> modelDelete(qint64 id) {
    FlatSet<qint64> gone{id};
    for (qint64 child : modelIds([&](const TextMessage& m) { return m.parentTextMessageId() == id; }))
      gone.unite(modelDelete(child));
    m_model.remove(id);
    return gone;
  }

  void create() {
    const qint64 roomId = pick(kRoomIds);
    // The author need not be a member of the room: user 2 may write in room 20, and the message is
    // expected to be stored all the same.
    const qint64 userId = between(1, 3);
    qint64 parentId = 0;
    // Parents are taken from the top level of the same room only, so a discussion is one level
    // deep.
    const QList<qint64> topLevel =
        modelIds([&](const TextMessage& m) { return m.roomId() == roomId && !m.isComment(); });
    if (!topLevel.isEmpty() && m_random() % 2 == 0)
      parentId = pick(topLevel);
    // About one in ten goes to room 99, which does not exist. The model stays as it is, so the
    // engine must store nothing.
    const bool refused = m_random() % 10 == 0;
    const qint64 now = m_clock->now();
    const qint64 id = engine()->createTextMessage(userId, refused ? 99 : roomId, parentId, TextMessageType::Regular,
                                                  TextMarkupType::TextPlain, "m", TextMessageProperties());
    if (refused)
      return;
    // What the engine must fill in by itself: the edit time, and a read time for the author, so
    // that his own message does not count as unread for him.
    TextMessageProperties properties;
    properties.setLastEditedUtcMillis(now);
    properties.mutableTextMessageReadTimestamps().insert(userId, now);
    m_model.insert(id, TextMessage(id, userId, roomId, parentId, TextMessageType::Regular, TextMarkupType::TextPlain,
                                   "m", properties, now, now));
  }

  void edit() {
    if (m_model.isEmpty())
      return;
    TextMessage changed = m_model.value(pick(m_model.keys()));
    changed.setText(changed.text() + "+");
    engine()->updateTextMessage(changed);
    // The model takes the message exactly as passed in, so the update must not touch its last
    // modified time.
    m_model.insert(changed.textMessageId(), changed);
  }

  void move() {
    const QList<qint64> topLevel = modelIds([](const TextMessage& m) { return !m.isComment(); });
    if (topLevel.isEmpty())
      return;
    const TextMessage old = m_model.value(pick(topLevel));
    const TextMessage moved(old.textMessageId(), old.userId(), old.roomId() == 10 ? 20 : 10, 0,
                            old.textMessageType(), old.textMarkupType(), old.text(), old.properties(),
                            old.createdUtcMillis(), old.lastModifiedUtcMillis());
    engine()->updateTextMessage(moved);
    // A move counts as a deletion in the old room: the message and its comments are all announced
    // as deleted, but only the message returns, in the other room. Moving 5 with comments 6 and 7
    // expects {5, 6, 7} and leaves 5.
    m_expectedDeleted = modelDelete(old.textMessageId());
    m_model.insert(moved.textMessageId(), moved);
  }

  void remove() {
    if (m_model.isEmpty())
      return;
    const qint64 id = pick(m_model.keys());
    engine()->deleteTextMessageByTextMessageId(id);
    m_expectedDeleted = modelDelete(id);
  }

  void setReadTimestamps() {
    if (m_model.isEmpty())
      return;
    const qint64 readerId = between(1, 3);
    const qint64 now = m_clock->now();
    // A message picked twice keeps the later time, so the map holds one to three entries.
    QMap<qint64, qint64> readTimes;
    for (int i = 0; i < 3; ++i)
      readTimes.insert(pick(m_model.keys()), between(-10, now + 1000));
    engine()->setTextMessageReadTimestamps(readerId, readTimes);
    for (auto it = readTimes.cbegin(); it != readTimes.cend(); ++it) {
      TextMessage& m = m_model[it.key()];
      // Rooms the reader is not in are passed over, and their messages keep their last modified
      // time too.
      if (!kRoomIdsByUserId.value(readerId).contains(m.roomId()))
        continue;
      // Times are held between 0 and now: -5 is stored as 0, now + 500 as now.
      m.mutableProperties().mutableTextMessageReadTimestamps().insert(readerId, qBound<qint64>(0, it.value(), now));
      m.setLastModifiedUtcMillis(now);
    }
  }

  void markAsRead() {
    const qint64 userId = between(1, 3);
    FlatSet<qint64> ids;
    for (qint64 id : m_model.keys())
      if (m_random() % 3 == 0)
        ids.insert(id);
    ids.insert(m_nextUnknownId++);  // not stored: skipped
    engine()->markAsReadTextMessagesByTextMessageIds(ids, userId);
    // Replaces an earlier read time and asks for no membership, unlike the other two read
    // operations. The last modified time stays. The check matters, as operator[] would add an
    // empty message for the unknown id.
    for (qint64 id : ids)
      if (m_model.contains(id))
        m_model[id].mutableProperties().mutableTextMessageReadTimestamps().insert(userId, m_clock->now());
  }

  void markRoomAsRead() {
    const qint64 userId = between(1, 3);
    // Users 1 to 3 are each in at least one room, so the list is not empty.
    const qint64 roomId = pick(kRoomIdsByUserId.value(userId).list());
    engine()->markAsReadAllUnreadTextMessagesInRoom(roomId, userId);
    for (TextMessage& m : m_model) {
      TextMessageReadTimestamps& read = m.mutableProperties().mutableTextMessageReadTimestamps();
      // Only unread messages get a time; an earlier read time stays as it was.
      if (m.roomId() == roomId && !read.contains(userId))
        read.insert(userId, m_clock->now());
    }
  }

  void expectAgreementWithTheModel(const QString& step) {
    SCOPED_TRACE(step.toStdString());
    // A failed ASSERT leaves only this function, so the caller has to ask for the failure itself.
    ASSERT_EQ(allIds(), FlatSet<qint64>(m_model.keys()));
    for (const TextMessage& m : m_model)
      ASSERT_EQ(stored(m.textMessageId()), m);
    ASSERT_EQ(engine()->textMessageCount(), m_model.size());
    ASSERT_EQ(m_deletedByEvents, m_expectedDeleted);

    for (qint64 roomId : kRoomIds) {
      FlatSet<qint64> topLevel;
      QMap<qint64, FlatSet<qint64>> children;
      QMap<qint64, qint64> created;
      qint64 lastId = 0;
      for (const TextMessage& m : m_model) {
        if (m.roomId() != roomId)
          continue;
        // The ids ascend, so the last one seen is the highest. For an empty room it stays 0, which
        // the engine's answer must match.
        lastId = m.textMessageId();
        created.insert(m.textMessageId(), m.createdUtcMillis());
        if (m.isComment()) {
          children[m.parentTextMessageId()].insert(m.textMessageId());
          // The parent is entered again with each comment; in a set that changes nothing.
          topLevel.insert(m.parentTextMessageId());
        } else {
          topLevel.insert(m.textMessageId());
        }
      }
      const DiscussionChart chart = engine()->discussionChartByRoomId(roomId);
      ASSERT_EQ(chart.topLevelTextMessageIds(), topLevel) << roomId;
      ASSERT_EQ(chart.topLevelToChildrenMap(), children) << roomId;
      ASSERT_EQ(chart.textMessageIdToCreatedUtcMillisMap(), created) << roomId;
      ASSERT_EQ(engine()->lastTextMessageByRoomId(roomId).textMessageId(), lastId) << roomId;
    }

    for (auto user = kRoomIdsByUserId.cbegin(); user != kRoomIdsByUserId.cend(); ++user) {
      QMap<qint64, FlatSet<qint64>> unread;
      for (const TextMessage& m : m_model)
        if (user.value().contains(m.roomId()) && !m.properties().textMessageReadTimestamps().contains(user.key()))
          unread[m.roomId()].insert(m.textMessageId());
      ASSERT_EQ(withoutEmptyRooms(engine()->unreadTextMessagesSummaryByUserId(user.key()).roomIdToUnreadTextMessageIdsMap()),
                unread)
          << "user " << user.key();
    }
  }

  std::mt19937 m_random;
  QMap<qint64, TextMessage> m_model;
  FlatSet<qint64> m_expectedDeleted;
  FlatSet<qint64> m_deletedByEvents;
  qint64 m_nextUnknownId = 1'000'000;
};

TEST_P(TextMessageEngineShuffleTest, EveryStepAgreesWithARecomputationFromTheStoredMessages) {
  m_random.seed(GetParam());
  m_onNamedEvent = [this](const EngineEvent& event) {
    if (event.type() == EngineEventType::TextMessageDeleted) {
      const qint64 id = static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId();
      // A set would hide a second announcement of the same message, so it is checked before the
      // insert.
      EXPECT_FALSE(m_deletedByEvents.contains(id)) << "announced twice: " << id;
      m_deletedByEvents.insert(id);
    }
  };
  // create is listed three times, which gives it three chances in nine and keeps the deletions
  // from emptying the store.
  const QList<std::pair<const char*, void (TextMessageEngineShuffleTest::*)()>> operations = {
      {"create", &TextMessageEngineShuffleTest::create},
      {"create", &TextMessageEngineShuffleTest::create},
      {"create", &TextMessageEngineShuffleTest::create},
      {"edit", &TextMessageEngineShuffleTest::edit},
      {"move", &TextMessageEngineShuffleTest::move},
      {"delete", &TextMessageEngineShuffleTest::remove},
      {"read timestamps", &TextMessageEngineShuffleTest::setReadTimestamps},
      {"mark as read", &TextMessageEngineShuffleTest::markAsRead},
      {"mark room as read", &TextMessageEngineShuffleTest::markRoomAsRead},
  };
  for (int step = 0; step < 400; ++step) {
    const auto& [name, operation] = operations.at(int(m_random() % operations.size()));
    // At least one millisecond passes, so a time written in this step differs from those of the
    // steps before.
    m_clock->advance(between(1, 100));
    m_expectedDeleted.clear();
    m_deletedByEvents.clear();
    (this->*operation)();
    expectAgreementWithTheModel(QStringLiteral("step %1: %2").arg(step).arg(name));
    // Once engine and model differ, later steps would only repeat the failure. The trace names the
    // step, and the same seed brings it back.
    if (HasFatalFailure())
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TextMessageEngineShuffleTest, ::testing::Values(1u, 2u, 3u));
