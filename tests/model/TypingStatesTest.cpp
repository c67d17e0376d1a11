// Typing states of a room: my own from the editor, other users' from their broadcasts, each
// announced when it begins and when it ends, ending by itself on the clock.
#include "ModelFixture.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/TypingStates.h"
#include "support/LogCapture.h"

class TypingStatesTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    createMeAndRoom();
    createModel();
    m_room = model()->roomPool()->getOrCreateCRoom(10);
    ASSERT_NE(m_room, nullptr);
    // The unread count that follows the model's construction is done now, so it does not show up
    // among the typing events once the clock moves.
    model()->unreadTextMessagesSummary();
    clearEvents();
  }
  LocalTypingStates* local() const { return m_room->localTypingStates(); }
  RemoteTypingStates* remote() const { return m_room->remoteTypingStates(); }
  // Reports typing of my user (local) or of user 2 (remote).
  void report(bool isLocal, bool isTyping, qint64 editingTextMessageId = -1) {
    if (isLocal)
      local()->onTypingStateChangedInLocalTextMessageEditor(isTyping, editingTextMessageId);
    else
      remote()->onIncomingTypingStateBroadcast(2, isTyping, editingTextMessageId);
  }
  static QString text(bool isLocal, qint64 userId, bool isTyping, qint64 editingTextMessageId = -1) {
    return (isLocal ? LocalTypingStateModelEvent(userId, 10, isTyping, editingTextMessageId).toString()
                    : RemoteTypingStateModelEvent(userId, 10, isTyping, editingTextMessageId).toString());
  }

  CRoom* m_room = nullptr;
};

TEST_F(TypingStatesTest, AStateBeginsAndEndsWithOneEventEachThroughTheModel) {
  for (bool isLocal : {true, false}) {
    SCOPED_TRACE(isLocal ? "local" : "remote");
    clearEvents();
    const qint64 userId = isLocal ? 1 : 2;
    report(isLocal, true);
    EXPECT_TRUE(m_events.isEmpty());  // announced on the next turn, not inside the report
    advance(50);
    EXPECT_EQ(eventTexts(), QStringList{text(isLocal, userId, true)});
    report(isLocal, true);  // renewal: no event
    advance(50);
    EXPECT_EQ(m_events.size(), 1);
    report(isLocal, false);
    EXPECT_EQ(eventTexts(), (QStringList{text(isLocal, userId, true), text(isLocal, userId, false)}));
    EXPECT_EQ(isLocal ? local()->size() : remote()->size(), 0);
  }
}

TEST_F(TypingStatesTest, AStateEndedInTheTurnItBeganAnnouncesOnlyItsEnd) {
  for (bool isLocal : {true, false}) {
    SCOPED_TRACE(isLocal ? "local" : "remote");
    clearEvents();
    report(isLocal, true, 44);
    report(isLocal, false, 44);
    advance(200);
    EXPECT_EQ(eventTexts(), QStringList{text(isLocal, isLocal ? 1 : 2, false, 44)});
  }
}

TEST_F(TypingStatesTest, AStopForAStateThatDoesNotExistDoesNothing) {
  report(true, false);
  report(false, false, 7);
  advance(100);
  EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(TypingStatesTest, WithoutFurtherReportsAStateEndsAfterItsTimeToLive) {
  const struct {
    bool isLocal;
    qint64 ttlMillis;
  } cases[] = {{true, LocalTypingStates::kTtlMillis}, {false, RemoteTypingStates::kTtlMillis}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.isLocal ? "local" : "remote");
    clearEvents();
    report(c.isLocal, true);
    advance(c.ttlMillis - 100);
    EXPECT_EQ(countOf(c.isLocal ? ModelEventType::LocalTypingState : ModelEventType::RemoteTypingState), 1);
    advance(200);
    EXPECT_EQ(eventTexts().last(), text(c.isLocal, c.isLocal ? 1 : 2, false));
    EXPECT_EQ(m_events.size(), 2);
    advance(c.ttlMillis);
    EXPECT_EQ(m_events.size(), 2);
  }
}

TEST_F(TypingStatesTest, MyTypingIsAnnouncedAgainEveryTenSecondsWhileItLasts) {
  for (int second = 0; second < 25; second += 4) {
    report(true, true);
    advance(4000);
  }
  // Reports at 0..24 s; the state ends 5 s after the last one, at 29 s.
  EXPECT_EQ(eventTexts(), (QStringList{text(true, 1, true), text(true, 1, true), text(true, 1, true)}));
  advance(2000);
  EXPECT_EQ(eventTexts().last(), text(true, 1, false));
  EXPECT_EQ(m_events.size(), 4);
}

TEST_F(TypingStatesTest, OneUserCanWriteAndEditAtOnceAndTheLaterStateNamesTheUser) {
  remote()->onIncomingTypingStateBroadcast(2, true, -1);
  remote()->onIncomingTypingStateBroadcast(2, true, 44);
  remote()->onIncomingTypingStateBroadcast(3, true, -1);
  EXPECT_EQ(remote()->size(), 3);
  EXPECT_NE(remote()->findTypingState(2, -1), remote()->findTypingState(2, 44));
  EXPECT_EQ(remote()->typingUsers(), (QMap<qint64, qint64>{{2, 44}, {3, -1}}));

  local()->onTypingStateChangedInLocalTextMessageEditor(true, -1);
  local()->onTypingStateChangedInLocalTextMessageEditor(true, 44);
  EXPECT_EQ(local()->size(), 2);
  ASSERT_NE(local()->findTypingState(1, 44), nullptr);
  EXPECT_EQ(local()->findTypingState(1, 44)->roomId(), 10);
}

TEST_F(TypingStatesTest, BroadcastsOfStrangersAndFloodsOfEditingIdsDoNotGrowTheRoom) {
  LogCapture log;
  remote()->onIncomingTypingStateBroadcast(4, true, -1);  // stored, but not in the room
  remote()->onIncomingTypingStateBroadcast(999, true, -1);  // not stored at all
  EXPECT_EQ(remote()->size(), 0);
  EXPECT_TRUE(log.contains(QtWarningMsg, "is not a member of roomId="));
  for (qint64 editing = 100; editing < 200; ++editing) remote()->onIncomingTypingStateBroadcast(2, true, editing);
  EXPECT_EQ(remote()->size(), RemoteTypingStates::kMaxStatesPerUser);
  // Renewals and stops of states held still work at the limit.
  remote()->onIncomingTypingStateBroadcast(2, true, 100);
  remote()->onIncomingTypingStateBroadcast(2, false, 101);
  EXPECT_EQ(remote()->size(), RemoteTypingStates::kMaxStatesPerUser - 1);
  remote()->onIncomingTypingStateBroadcast(3, true, -1);  // another member is not limited by user 2
  EXPECT_EQ(remote()->size(), RemoteTypingStates::kMaxStatesPerUser);
}

TEST_F(TypingStatesTest, AStateDescribesItselfForTheLog) {
  report(false, true, 44);
  const TypingState* state = remote()->findTypingState(2, 44);
  ASSERT_NE(state, nullptr);
  const QString description = state->toString();
  EXPECT_TRUE(description.startsWith("RemoteTypingState[m_userId=2, m_roomId=10, m_editingTextMessageId=44, "
                                     "m_ttlTimer->remainingTime()="))
      << description.toStdString();
  EXPECT_TRUE(description.endsWith("]"));
}

TEST_F(TypingStatesTest, ADeletedRoomEndsItsStatesWithoutAnnouncingThem) {
  report(true, true);
  report(false, true);
  advance(50);
  clearEvents();
  model()->roomPool()->deleteRoom(10);
  advance(LocalTypingStates::kTtlMillis + RemoteTypingStates::kTtlMillis);
  EXPECT_TRUE(m_events.isEmpty());
}
