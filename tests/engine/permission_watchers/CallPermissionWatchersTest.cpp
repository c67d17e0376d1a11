#include <QSignalSpy>

#include "PermissionFixture.h"
#include "engine/permission_watchers/CanCallPermissionWatcher.h"
#include "engine/permission_watchers/CanSendNudgePermissionWatcher.h"
#include "engine/permission_watchers/CanUseIntercomPermissionWatcher.h"
#include "engine/permission_watchers/IntercomListenPermissionWatcher.h"
#include "engine/permission_watchers/IntercomStreamVideoPermissionWatcher.h"
#include "engine/permission_watchers/IntercomTalkPermissionWatcher.h"
#include "engine/permission_watchers/IntercomWatchVideoPermissionWatcher.h"
#include "engine/permission_watchers/RecordVoiceMeetingsPermissionWatcher.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeMeetingBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeRoomSidebarPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeTaskBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeWhoReadTextMessagePermissionWatcher.h"

// Basic public and private room sets grant everything. 1 is an active administrator, 2 to 4
// ordinary users, 5 belongs to no room. Public room 10 holds 1, 2 and 3; private room 20 holds 2
// and 3; private room 21 holds 1 and 3.
class CallPermissionWatchersTest : public PermissionFixture {
 protected:
  void SetUp() override {
    PermissionFixture::SetUp();
    seedWorld();
  }

  void seedWorld() {
    setBasicGlobal(globalSet(PermissionState::Granted));
    setBasicPublicRoom(roomSet(PermissionState::Granted));
    setBasicPrivateRoom(roomSet(PermissionState::Granted));
    addUser(1, true);
    for (qint64 userId = 2; userId <= 5; ++userId) addUser(userId);
    addRoom(10);
    addRoom(20, RoomType::Private);
    addRoom(21, RoomType::Private);
    for (const auto& [userId, roomId] :
         QList<std::pair<qint64, qint64>>{{1, 10}, {2, 10}, {3, 10}, {2, 20}, {3, 20}, {1, 21}, {3, 21}})
      addMember(userId, roomId);
  }

  // Member 3 of room 10 with his own set.
  void deny3InRoom10(std::initializer_list<std::pair<RoomKey, State>> states) {
    updateMember(3, 10, false, roomSet(PermissionState::Inherited, states));
  }

  static Permission denied() { return Permission::denied(); }
  static Permission granted() { return Permission::granted(); }
};

// The watchers that read one room key: granted while the key is, denied once the member's own set
// denies it, denied outside the room, granted to an administrator member.
TEST_F(CallPermissionWatchersTest, OneKeyRoomWatchers) {
  struct Case {
    const char* label;
    RoomKey key;
    std::function<Permission(qint64 roomId, qint64 requester)> answer;
  };
  const QList<Case> cases = {
      {"nudge", RoomKey::CanSendNudge,
       [&](qint64 r, qint64 u) { return answerOf<CanSendNudgePermissionWatcher>(r, u); }},
      {"listen", RoomKey::CanIntercomListen,
       [&](qint64 r, qint64 u) { return answerOf<IntercomListenPermissionWatcher>(r, u); }},
      {"talk", RoomKey::CanIntercomTalk,
       [&](qint64 r, qint64 u) { return answerOf<IntercomTalkPermissionWatcher>(r, u); }},
      {"watch video", RoomKey::CanIntercomWatchVideo,
       [&](qint64 r, qint64 u) { return answerOf<IntercomWatchVideoPermissionWatcher>(r, u); }},
      {"stream video", RoomKey::CanIntercomStreamVideo,
       [&](qint64 r, qint64 u) { return answerOf<IntercomStreamVideoPermissionWatcher>(r, u); }},
      {"record", RoomKey::CanRecordMeetings,
       [&](qint64 r, qint64 u) { return answerOf<RecordVoiceMeetingsPermissionWatcher>(r, u); }},
      {"share screen", RoomKey::CanShareScreen,
       [&](qint64 r, qint64 u) { return answerOf<ShareScreenPermissionWatcher>(r, u); }},
      {"sidebar", RoomKey::UiCanSeeRoomSidebar,
       [&](qint64 r, qint64 u) { return answerOf<UiCanSeeRoomSidebarPermissionWatcher>(r, u); }},
      {"who read, main thread", RoomKey::UiCanSeeWhoReadTextMessageInMainThread,
       [&](qint64 r, qint64 u) { return answerOf<UiCanSeeWhoReadTextMessagePermissionWatcher>(r, false, u); }},
      {"who read, discussion", RoomKey::UiCanSeeWhoReadTextMessageInDiscussion,
       [&](qint64 r, qint64 u) { return answerOf<UiCanSeeWhoReadTextMessagePermissionWatcher>(r, true, u); }},
  };
  for (const Case& c : cases) {
    openEngine();
    seedWorld();
    EXPECT_EQ(c.answer(10, 3), granted()) << c.label;
    deny3InRoom10({{c.key, PermissionState::Denied}});
    EXPECT_EQ(c.answer(10, 3), denied()) << c.label << ": own denial";
    EXPECT_EQ(c.answer(10, 2), granted()) << c.label << ": another member";
    EXPECT_EQ(c.answer(10, 1), granted()) << c.label << ": administrator member";
    EXPECT_EQ(c.answer(10, 5), denied()) << c.label << ": not a member";
    EXPECT_EQ(c.answer(99, 1), denied()) << c.label << ": no room";
  }

  // The read marks of one thread say nothing about the other.
  openEngine();
  seedWorld();
  deny3InRoom10({{RoomKey::UiCanSeeWhoReadTextMessageInMainThread, PermissionState::Denied}});
  EXPECT_EQ(answerOf<UiCanSeeWhoReadTextMessagePermissionWatcher>(10, true, 3), granted());
}

TEST_F(CallPermissionWatchersTest, IntercomNeedsOneFunctionBesidesItself) {
  const std::initializer_list<std::pair<RoomKey, State>> noFunction = {
      {RoomKey::CanIntercomListen, PermissionState::Denied},
      {RoomKey::CanIntercomTalk, PermissionState::Denied},
      {RoomKey::CanIntercomWatchVideo, PermissionState::Denied},
      {RoomKey::CanIntercomStreamVideo, PermissionState::Denied},
      {RoomKey::CanRecordMeetings, PermissionState::Denied}};
  EXPECT_EQ(answerOf<CanUseIntercomPermissionWatcher>(10, 3), granted());
  deny3InRoom10(noFunction);
  EXPECT_EQ(answerOf<CanUseIntercomPermissionWatcher>(10, 3), denied());
  deny3InRoom10({{RoomKey::CanIntercomWatchVideo, PermissionState::Denied}});
  EXPECT_EQ(answerOf<CanUseIntercomPermissionWatcher>(10, 3), granted());
  // Without the intercom itself every function goes with it.
  deny3InRoom10({{RoomKey::CanUseIntercom, PermissionState::Denied}});
  EXPECT_EQ(answerOf<CanUseIntercomPermissionWatcher>(10, 3), denied());
  EXPECT_EQ(answerOf<IntercomListenPermissionWatcher>(10, 3), denied());
  EXPECT_EQ(answerOf<RecordVoiceMeetingsPermissionWatcher>(10, 3), denied());
  EXPECT_EQ(answerOf<CanUseIntercomPermissionWatcher>(10, 5), denied());
}

TEST_F(CallPermissionWatchersTest, CallsLookAtTheOtherMemberOfPrivateRoomsOnly) {
  expectAnswers({
      {"public room", [&] { return answerOf<CanCallPermissionWatcher>(10, 2); }, granted()},
      {"private room", [&] { return answerOf<CanCallPermissionWatcher>(20, 2); }, granted()},
      {"no room", [&] { return answerOf<CanCallPermissionWatcher>(99, 1); }, denied()},
      {"not a member", [&] { return answerOf<CanCallPermissionWatcher>(10, 5); }, denied()},
  });
  // Member 3 cannot talk in public room 10: he may not call, the others still may.
  deny3InRoom10({{RoomKey::CanIntercomTalk, PermissionState::Denied}});
  EXPECT_EQ(answerOf<CanCallPermissionWatcher>(10, 3), denied());
  EXPECT_EQ(answerOf<CanCallPermissionWatcher>(10, 2), granted());
  // Nobody may talk in private rooms but the administrator: his own rights are whole, yet the
  // other member of room 21 cannot answer.
  setBasicPrivateRoom(roomSet(PermissionState::Granted, {{RoomKey::CanIntercomTalk, PermissionState::Denied}}));
  EXPECT_EQ(answerOf<IntercomTalkPermissionWatcher>(21, 1), granted());
  EXPECT_EQ(answerOf<CanCallPermissionWatcher>(21, 1), denied());
  EXPECT_EQ(answerOf<CanCallPermissionWatcher>(20, 2), denied());
}

TEST_F(CallPermissionWatchersTest, BoardsFollowTheGlobalRights) {
  setBasicGlobal(globalSet(PermissionState::Denied, {{GlobalKey::UiCanSeeTaskBoard, PermissionState::Granted}}));
  updateUser(3, false, UserStatus::Active,
             globalSet(PermissionState::Inherited, {{GlobalKey::UiCanSeeTaskBoard, PermissionState::Denied},
                                                    {GlobalKey::UiCanSeeMeetingBoard, PermissionState::Granted}}));
  expectAnswers({
      {"task board: inherited basic grant", [&] { return answerOf<UiCanSeeTaskBoardPermissionWatcher>(2); }, granted()},
      {"task board: personal denial", [&] { return answerOf<UiCanSeeTaskBoardPermissionWatcher>(3); }, denied()},
      {"task board: nobody", [&] { return answerOf<UiCanSeeTaskBoardPermissionWatcher>(99); }, denied()},
      {"meeting board: inherited basic denial", [&] { return answerOf<UiCanSeeMeetingBoardPermissionWatcher>(2); },
       denied()},
      {"meeting board: personal grant", [&] { return answerOf<UiCanSeeMeetingBoardPermissionWatcher>(3); }, granted()},
  });
}

// Each watcher stays silent while an event leaves its answer alone and announces the event that
// changes it, once.
TEST_F(CallPermissionWatchersTest, AnnounceTheEventsThatChangeTheAnswer) {
  struct Case {
    const char* label;
    std::function<PermissionWatcher*()> make;
    std::function<void()> change;
    Permission after;
  };
  const QList<Case> cases = {
      {"call: other member of a private room loses talk",
       [&] { return new CanCallPermissionWatcher(21, 1, engine(), nullptr); },
       [&] {
         setBasicPrivateRoom(roomSet(PermissionState::Granted, {{RoomKey::CanIntercomTalk, PermissionState::Denied}}));
       },
       denied()},
      {"share screen: own denial", [&] { return new ShareScreenPermissionWatcher(10, 3, engine(), nullptr); },
       [&] {
         deny3InRoom10({{RoomKey::CanShareScreen, PermissionState::Denied}});
       },
       denied()},
      {"intercom: leaves the room", [&] { return new CanUseIntercomPermissionWatcher(10, 3, engine(), nullptr); },
       [&] { removeMember(3, 10); }, denied()},
      {"nudge: joins the room", [&] { return new CanSendNudgePermissionWatcher(10, 5, engine(), nullptr); },
       [&] { addMember(5, 10); }, granted()},
      {"task board: basic denial", [&] { return new UiCanSeeTaskBoardPermissionWatcher(2, engine(), nullptr); },
       [&] { setBasicGlobal(globalSet(PermissionState::Denied)); }, denied()},
  };
  for (const Case& c : cases) {
    openEngine();
    seedWorld();
    std::unique_ptr<PermissionWatcher> watcher(c.make());
    QSignalSpy changed(watcher.get(), &PermissionWatcher::changed);
    addUser(30);
    addRoom(40);
    addMember(4, 40);
    nextTurn();
    EXPECT_EQ(changed.size(), 0) << c.label;
    c.change();
    nextTurn();
    EXPECT_EQ(changed.size(), 1) << c.label;
    EXPECT_EQ(watcher->permission(), c.after) << c.label;
  }
}
