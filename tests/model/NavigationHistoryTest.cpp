// Back and forward through the places the user looked at; entries of deleted rooms and messages
// are dropped.
#include <gmock/gmock.h>

#include "ModelFixture.h"
#include "model_types/TextMessage.h"
#include "engine/EngineEvents.h"
#include "model/NavigationHistory.h"

namespace {

// Builds a distinct entry for each n: room n, message 100 + n, vertical margin n, and parent 0
// from createForRoom. entry(3) is room 3, message 103, margin 3, so a comparison with it shows
// which push an entry came from.
NavigationHistoryRoomEntry entry(qint64 n) {
  return NavigationHistoryRoomEntry::createForRoom(n, 100 + n, int(n));
}

}  // namespace

class NavigationHistoryTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    createModel();
  }
  NavigationHistory* history() const { return model()->navigationHistory(); }
  void pushEntries(int count) {
    for (int i = 0; i < count; ++i) history()->push(entry(i));
  }
  // Each call adds one more connection that appends to m_flags, so two calls on the same model
  // would record every flag twice. What was announced before the call is not recorded. The type
  // check must come before the static_cast, as the signal carries every kind of model event.
  void recordFlags() {
    QObject::connect(model(), &Model::modelEvent, model(), [this](const ModelEvent& event) {
      if (event.type() == ModelEventType::NavigationHistoryChanged)
        m_flags.append(static_cast<const NavigationHistoryChangedModelEvent&>(event).m_isCurrentEntryChanged);
    });
  }

  QList<bool> m_flags;
};

// A default entry has -1 in its fields, while an entry made for a room has 0 as its parent: the
// two values are different states of parentTextMessageId. The discussion form takes the parent
// third, before the margin.
TEST_F(NavigationHistoryTest, EntriesAreValuesWithANullForm) {
  const NavigationHistoryRoomEntry null;
  EXPECT_TRUE(null.isNull);
  EXPECT_EQ(null.roomId, -1);
  EXPECT_EQ(null.textMessageId, -1);
  EXPECT_EQ(null.parentTextMessageId, -1);
  EXPECT_EQ(null.verticalMargin, -1);
  EXPECT_EQ(NavigationHistoryRoomEntry::createForRoom(1, 2, 3), NavigationHistoryRoomEntry(1, 2, 0, 3));
  EXPECT_EQ(NavigationHistoryRoomEntry::createForRoomDiscussion(1, 2, 9, 3), NavigationHistoryRoomEntry(1, 2, 9, 3));
  EXPECT_NE(NavigationHistoryRoomEntry(1, 2, 0, 3), NavigationHistoryRoomEntry(1, 2, 0, 4));
}

// The eleventh push drops entry(0) from the front, leaving entry(1) to entry(10). It still
// announces once, like the others, and the flag is false each time because pushing does not move
// the current entry.
TEST_F(NavigationHistoryTest, ElevenPushesKeepTheNewestTen) {
  recordFlags();
  pushEntries(11);
  EXPECT_EQ(history()->size(), NavigationHistory::kMaxEntries);
  EXPECT_EQ(history()->entries().first(), entry(1));
  EXPECT_EQ(history()->entries().last(), entry(10));
  EXPECT_EQ(m_flags, QList<bool>(11, false));
}

// Each case: entries pushed, then the moves, then where the history stands and which flags the
// moves announced.
TEST_F(NavigationHistoryTest, MovesBackAndForward) {
  enum Move { Back, Forward, Reset, Clear };
  const struct {
    const char* name;
    int entries;
    QList<Move> moves;
    // -1 means not navigating. The first step back from three entries stands on index 2, the
    // newest, with no previous index; the second stands on 1 and remembers 2. A step that cannot
    // be made leaves both indexes alone and announces nothing.
    int current;
    int previous;
    bool canBack;
    bool canForward;
    QList<bool> flags;
  } cases[] = {
      {"empty: nothing moves", 0, {Back, Forward}, -1, -1, false, false, {}},
      {"not navigating: back is possible, forward is not", 3, {}, -1, -1, true, false, {}},
      {"first back goes to the newest entry, with nothing ahead", 3, {Back}, 2, -1, true, false, {true}},
      {"second back", 3, {Back, Back}, 1, 2, true, true, {true, true}},
      {"back to the oldest stops there", 3, {Back, Back, Back, Back}, 0, 1, false, true, {true, true, true}},
      {"forward to the newest ends navigating", 3, {Back, Back, Forward}, -1, -1, true, false, {true, true, true}},
      {"forward when not navigating does nothing", 3, {Forward}, -1, -1, true, false, {}},
      {"forward in the middle", 4, {Back, Back, Back, Forward}, 2, 1, true, true, {true, true, true, true}},
      {"reset when not navigating is silent", 3, {Reset}, -1, -1, true, false, {}},
      {"reset while navigating", 3, {Back, Reset}, -1, -1, true, false, {true, true}},
      {"clear of an empty history still announces", 0, {Clear}, -1, -1, false, false, {true}},
      {"one entry: back then forward", 1, {Back, Forward}, 0, -1, false, false, {true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing announces even when the history is empty, and pushes announce too, so both are done
    // before the recording starts. It also ends the navigating that the case before may have left.
    history()->clear();
    pushEntries(c.entries);
    m_flags.clear();
    recordFlags();
    for (Move move : c.moves) {
      switch (move) {
        case Back: history()->moveBack(); break;
        case Forward: history()->moveForward(); break;
        case Reset: history()->reset(); break;
        case Clear: history()->clear(); break;
      }
    }
    EXPECT_EQ(history()->currentIndex(), c.current);
    EXPECT_EQ(history()->previousIndex(), c.previous);
    EXPECT_EQ(history()->canMoveBack(), c.canBack);
    EXPECT_EQ(history()->canMoveForward(), c.canForward);
    // Element by element: Qt 6.4's == hands memcmp a null pointer for the cleared list against an
    // expectation that never had storage.
    EXPECT_THAT(m_flags, testing::ElementsAreArray(c.flags));
    // With no current index, currentEntry() still answers, with the null entry.
    if (c.current >= 0)
      EXPECT_EQ(history()->currentEntry(), entry(c.current));
    else
      EXPECT_TRUE(history()->currentEntry().isNull);
    // The model outlives the case, so without this the next recordFlags() would add a second
    // recorder and double the flags.
    QObject::disconnect(model(), &Model::modelEvent, model(), nullptr);
  }
}

TEST_F(NavigationHistoryTest, RemovingTheCurrentEntryEndsNavigatingAndOlderRemovalsShiftTheIndexes) {
  recordFlags();
  pushEntries(5);
  history()->moveBack();
  history()->moveBack();  // current 3, previous 4
  m_flags.clear();
  // Removing index 0 moves the current entry from 3 to 2 and the previous one from 4 to 3. They
  // are still the same entries, so nothing is announced.
  history()->removeAt(0);
  EXPECT_EQ(history()->currentIndex(), 2);
  EXPECT_EQ(history()->previousIndex(), 3);
  EXPECT_TRUE(m_flags.isEmpty());
  // Index 2 is now the current entry itself, entry(3). Removing it resets both indexes and
  // announces the change once.
  history()->removeAt(2);
  EXPECT_EQ(history()->currentIndex(), -1);
  EXPECT_EQ(history()->previousIndex(), -1);
  EXPECT_EQ(m_flags, QList<bool>{true});
  EXPECT_TRUE(history()->previousEntry().isNull);
}

TEST_F(NavigationHistoryTest, PopAndReplaceStayWithinTheEntries) {
  pushEntries(3);
  // An index past the end or below zero is ignored; replace neither appends nor fails.
  history()->replace(5, entry(9));
  history()->replace(-1, entry(9));
  EXPECT_EQ(history()->entries(), (QList<NavigationHistoryRoomEntry>{entry(0), entry(1), entry(2)}));
  history()->replace(1, entry(9));
  EXPECT_EQ(history()->entries().at(1), entry(9));
  // pop takes a count from the newest end: zero or less does nothing, 2 of 3 leaves entry(0), and
  // 10 simply empties what is left.
  history()->pop(0);
  history()->pop(-2);
  EXPECT_EQ(history()->size(), 3);
  history()->pop(2);
  EXPECT_EQ(history()->entries(), QList<NavigationHistoryRoomEntry>{entry(0)});
  history()->pop(10);
  EXPECT_EQ(history()->size(), 0);
}

TEST_F(NavigationHistoryTest, EntriesOfADeletedRoomGo) {
  createUser(1, QStringLiteral("me"));
  createRoom(10, {1});
  createRoom(11, {1});
  history()->push(NavigationHistoryRoomEntry::createForRoom(10, 1, 0));
  history()->push(NavigationHistoryRoomEntry::createForRoom(11, 2, 0));
  history()->push(NavigationHistoryRoomEntry::createForRoomDiscussion(10, 3, 1, 0));
  history()->push(NavigationHistoryRoomEntry::createForRoom(11, 4, 0));
  history()->moveBack();
  history()->moveBack();  // current: the discussion in room 10
  // Recording starts after the pushes and moves, so the one flag expected below comes from the
  // deletion alone.
  recordFlags();
  // Takes out indexes 0 and 2, the room's own entry and the one of its discussion. Index 2 is the
  // current entry, so navigating ends, with a single announcement although two entries go.
  m_engine->roomEngine()->deleteRoomByRoomId(10);
  EXPECT_EQ(history()->entries(), (QList<NavigationHistoryRoomEntry>{NavigationHistoryRoomEntry::createForRoom(11, 2, 0),
                                                                     NavigationHistoryRoomEntry::createForRoom(11, 4, 0)}));
  EXPECT_EQ(history()->currentIndex(), -1);
  EXPECT_EQ(m_flags, QList<bool>{true});
}

TEST_F(NavigationHistoryTest, EntriesOfADeletedMessageGoOnlyWhereTheDiscussionMatches) {
  const struct {
    // Parents 0 and -1 both count as the room itself: deleting with either drops both of those
    // entries and keeps 7, while deleting with 7 drops only 7.
    qint64 deletedParent;
    QList<qint64> parentsKept;
  } cases[] = {{0, {7}}, {7, {0, -1}}, {-1, {7}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deletedParent);
    history()->clear();
    // The three entries share room 10 and message 55, so only the parent can decide which of them
    // go.
    for (qint64 parent : {0LL, 7LL, -1LL}) history()->push(NavigationHistoryRoomEntry(10, 55, parent, 0));
    const TextMessage message(55, 1, 10, c.deletedParent, TextMessageType::Regular, TextMarkupType::TextPlain,
                              QStringLiteral("x"), TextMessageProperties(), 1, 1);
    // The event is sent by hand, with no such message stored, so the history has to work from the
    // message the event carries.
    emit m_engine->engineEvent(TextMessageDeletedEngineEvent(message));
    QList<qint64> parentsLeft;
    for (const auto& left : history()->entries()) parentsLeft.append(left.parentTextMessageId);
    EXPECT_EQ(parentsLeft, c.parentsKept);
  }
}
