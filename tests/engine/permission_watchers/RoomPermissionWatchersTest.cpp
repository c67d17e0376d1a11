/*
 * Checks the answers of the watchers that guard joining, leaving, creating, cloning, deleting and
 * moderating rooms, and pinning, archiving or muting them. SetUp builds one small world of people
 * and rooms, the helpers of the test class put a question to a watcher class, and tables compare
 * the answers with the expected permissions, reason text included. Some tests then change the
 * world and ask again, so the order of their steps counts. The last two tests keep a watcher alive
 * instead, change the data, let a turn pass and count the changed() signals.
 */
#include <QSignalSpy>

#include "PermissionFixture.h"
#include "engine/EngineError.h"
#include "engine/permission_watchers/AddUserToPublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CanUserSelfAddToRoomPermissionWatcher.h"
#include "engine/permission_watchers/CanUserSelfRemoveFromRoomPermissionWatcher.h"
#include "engine/permission_watchers/ClonePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreatePrivateRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreatePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/DeleteRoomPermissionWatcher.h"
#include "engine/permission_watchers/ModeratePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/RemoveUserFromPublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/SetPublicRoomModeratorPermissionWatcher.h"
#include "engine/permission_watchers/SetRoomPinnedOrArchivedOrMutedPermissionWatcher.h"
#include "support/LogCapture.h"

namespace {

// The people and rooms of every test.
constexpr qint64 kMember = 1;       // plain member of the public rooms and of the private room
// Tells rules that are content with the administrator flag from rules that also need the active
// status.
constexpr qint64 kSuspendedAdmin = 4;  // suspended administrator, plain member of kRoom
// Tells rules that pass any active administrator from rules that ask for a membership first: this
// user may delete kRoom but not moderate it.
constexpr qint64 kOutsideAdmin = 6;  // active administrator, member of nothing
// Its joining and leaving settings are the reverse of those of kRoom, so both settings are tested
// both ways.
constexpr qint64 kOpenRoom = 11;    // public; members may join but not leave by themselves
constexpr qint64 kPrivateRoom = 20;  // of kMember and kModerator
// No test creates a room with this id, so looking it up must fail.
constexpr qint64 kNoRoom = 98;

// Taking the expected reason from EngineError keeps the rows in step with the wording of the
// message.
QString noRoom(qint64 roomId) { return EngineError::msgRoomNotFoundByRoomId(roomId); }
QString noUser(qint64 userId) { return EngineError::msgUserNotFoundByUserId(userId); }

// The helpers pass their arguments on in the order of the watcher's constructor, and that order
// differs: addUserTo and removeUserFrom take the user first, setModerator takes the room first.
// All ids are qint64, so swapped arguments compile without complaint and merely ask another
// question.
class RoomPermissionWatchersTest : public PermissionFixture {
 protected:
  // Runs before each test and is also called by hand for each row of
  // WatchersAnnounceChangesOfTheirAnswer. It must therefore build the whole world from nothing,
  // with the fixture's own SetUp first.
  void SetUp() override {
    PermissionFixture::SetUp();
    // With all global rights granted, a refusal comes from a rule's other conditions, unless a
    // test takes a right away itself.
    setBasicGlobal(globalSet(A));
    addUser(kMember);
    addUser(kModerator);
    addUser(kAdmin, true);
    addUser(kSuspendedAdmin, true, UserStatus::Suspended);
    addUser(kOutsider);
    addUser(kOutsideAdmin, true);
    // The first flag lets people join by themselves, the second lets members leave by themselves.
    // So kRoom is closed but can be left, while kOpenRoom can be joined but keeps its plain
    // members.
    addRoom(kRoom, RoomType::Public, roomProperties(false, true));
    addRoom(kOpenRoom, RoomType::Public, roomProperties(true, false));
    addRoom(kPrivateRoom, RoomType::Private, roomProperties(false, true));
    // Only kModerator gets the moderator flag in kRoom. The tests about removing or demoting the
    // last moderator rely on that.
    for (qint64 userId : {kMember, kModerator, kAdmin, kSuspendedAdmin})
      addMember(userId, kRoom, userId == kModerator);
    addMember(kMember, kOpenRoom);
    addMember(kModerator, kOpenRoom, true);
    // This shared room is the reason why kMember is refused another private room with kModerator.
    addMember(kMember, kPrivateRoom);
    addMember(kModerator, kPrivateRoom);
  }

  Permission selfAdd(qint64 roomId, qint64 requester) {
    return answerOf<CanUserSelfAddToRoomPermissionWatcher>(roomId, requester);
  }
  Permission selfRemove(qint64 roomId, qint64 requester) {
    return answerOf<CanUserSelfRemoveFromRoomPermissionWatcher>(roomId, requester);
  }
  Permission createPublic(qint64 requester) { return answerOf<CreatePublicRoomPermissionWatcher>(requester); }
  Permission clonePublic(qint64 roomId, qint64 requester) {
    return answerOf<ClonePublicRoomPermissionWatcher>(roomId, requester);
  }
  // A userId of -1 asks whether the requester may create private rooms at all, with no partner in
  // mind.
  Permission createPrivate(qint64 userId, qint64 requester) {
    return answerOf<CreatePrivateRoomPermissionWatcher>(userId, requester);
  }
  Permission deleteRoom(qint64 roomId, qint64 requester) {
    return answerOf<DeleteRoomPermissionWatcher>(roomId, requester);
  }
  Permission moderate(qint64 roomId, qint64 requester) {
    return answerOf<ModeratePublicRoomPermissionWatcher>(roomId, requester);
  }
  // The requester is the one who acts. Passing the same id as userId asks about joining by
  // oneself.
  Permission addUserTo(qint64 userId, qint64 roomId, qint64 requester) {
    return answerOf<AddUserToPublicRoomPermissionWatcher>(userId, roomId, requester);
  }
  Permission removeUserFrom(qint64 userId, qint64 roomId, qint64 requester) {
    return answerOf<RemoveUserFromPublicRoomPermissionWatcher>(userId, roomId, requester);
  }
  Permission setModerator(qint64 roomId, qint64 target, bool isModerator, qint64 requester) {
    return answerOf<SetPublicRoomModeratorPermissionWatcher>(roomId, target, isModerator, requester);
  }
  Permission setPinned(qint64 roomId, qint64 requester) {
    return answerOf<SetRoomPinnedOrArchivedOrMutedPermissionWatcher>(roomId, requester);
  }
};

// A missing or private room gives a reason, while a room whose settings forbid the step gives a
// bare denial. In kRoom the active administrator passes the closed door and the suspended one does
// not. Leaving kOpenRoom is granted to kModerator although that is its only moderator: this rule
// does not count moderators, which is left to the removal rule tested below.
TEST_F(RoomPermissionWatchersTest, SelfAddAndSelfRemove) {
  expectAnswers({
      {"self-add: no room", [&] { return selfAdd(kNoRoom, kMember); }, denied(noRoom(kNoRoom))},
      {"self-add: private room", [&] { return selfAdd(kPrivateRoom, kMember); },
       denied("Only RoomType::Public is allowed")},
      {"self-add: active admin, closed room", [&] { return selfAdd(kRoom, kOutsideAdmin); }, granted()},
      {"self-add: suspended admin, closed room", [&] { return selfAdd(kRoom, kSuspendedAdmin); }, denied()},
      {"self-add: outsider, closed room", [&] { return selfAdd(kRoom, kOutsider); }, denied()},
      {"self-add: outsider, open room", [&] { return selfAdd(kOpenRoom, kOutsider); }, granted()},
      {"self-remove: no room", [&] { return selfRemove(kNoRoom, kMember); }, denied(noRoom(kNoRoom))},
      {"self-remove: private room", [&] { return selfRemove(kPrivateRoom, kMember); },
       denied("Only RoomType::Public is allowed")},
      {"self-remove: member, leavable room", [&] { return selfRemove(kRoom, kMember); }, granted()},
      {"self-remove: member, room that keeps its members", [&] { return selfRemove(kOpenRoom, kMember); }, denied()},
      {"self-remove: moderator, room that keeps its members", [&] { return selfRemove(kOpenRoom, kModerator); },
       granted()},
  });
  // An administrator who is no member passes, after the missing membership is logged.
  LogCapture log;
  // The capture has to exist before the question is asked, because the message is logged while the
  // watcher works out its answer.
  EXPECT_EQ(selfRemove(kOpenRoom, kOutsideAdmin), granted());
  EXPECT_TRUE(log.contains(QtCriticalMsg, noMembership(kOutsideAdmin, kOpenRoom)));
}

// Cloning needs both the right to create public rooms and a membership of the room to be cloned.
// User 7 has only the membership and kOutsider only the right, so each is refused with the reason
// for the missing half.
TEST_F(RoomPermissionWatchersTest, CreateAndClonePublicRoom) {
  // Inherits every right but one, so the personal denial has to win over the basic grant.
  addUser(7, false, UserStatus::Active, globalSet(PermissionState::Inherited, {{G::CanCreatePublicRoom, D}}));
  // An ordinary suspended user beside the suspended administrator: both must get the same reason,
  // whatever the flag says.
  addUser(8, false, UserStatus::Suspended);
  // Without this membership the clone row of user 7 would not show that the missing right alone is
  // enough for a refusal.
  addMember(7, kRoom);
  expectAnswers({
      {"create: nobody", [&] { return createPublic(kNobody); }, denied(noUser(kNobody))},
      {"create: suspended admin", [&] { return createPublic(kSuspendedAdmin); },
       denied("User status must be active.")},
      {"create: suspended user", [&] { return createPublic(8); }, denied("User status must be active.")},
      {"create: member with the right", [&] { return createPublic(kMember); }, granted()},
      {"create: member denied personally", [&] { return createPublic(7); },
       denied("Denied by permission settings.")},
      {"clone: no room", [&] { return clonePublic(kNoRoom, kMember); }, denied(noRoom(kNoRoom))},
      {"clone: member", [&] { return clonePublic(kRoom, kMember); }, granted()},
      {"clone: member without the create right", [&] { return clonePublic(kRoom, 7); },
       denied("Denied by permission settings.")},
      {"clone: outsider who may create", [&] { return clonePublic(kRoom, kOutsider); },
       denied(noMembership(kOutsider, kRoom))},
      {"clone: private room", [&] { return clonePublic(kPrivateRoom, kMember); },
       denied("Only Public room can be cloned")},
  });
  // Comes after the first table, whose grants rest on the basic set. Now kMember loses the right,
  // while kAdmin still creates and clones because an active administrator does not need it.
  setBasicGlobal(globalSet(A, {{G::CanCreatePublicRoom, D}}));
  expectAnswers({
      {"create: member, basic denial", [&] { return createPublic(kMember); }, denied("Denied by permission settings.")},
      {"create: admin, basic denial", [&] { return createPublic(kAdmin); }, granted()},
      {"clone: admin member, basic denial", [&] { return clonePublic(kRoom, kAdmin); }, granted()},
  });
}

// Asking for a room with oneself, an unknown requester and an inactive one are refused with a
// reason. An existing room with the partner and a missing right both end in a denial without one,
// so the reason cannot tell those two apart.
TEST_F(RoomPermissionWatchersTest, CreatePrivateRoom) {
  // User 7 has no private room yet, so in both of its rows the missing right is the only obstacle.
  addUser(7, false, UserStatus::Active, globalSet(PermissionState::Inherited, {{G::CanCreatePrivateRoom, D}}));
  expectAnswers({
      {"with oneself", [&] { return createPrivate(kMember, kMember); }, denied("Private chat with yourself")},
      {"nobody asks", [&] { return createPrivate(kMember, kNobody); }, denied(noUser(kNobody))},
      {"suspended admin", [&] { return createPrivate(kMember, kSuspendedAdmin); },
       denied("UserStatus must be active.")},
      {"anyone", [&] { return createPrivate(-1, kMember); }, granted()},
      {"with a new partner", [&] { return createPrivate(kOutsider, kMember); }, granted()},
      {"with the existing partner", [&] { return createPrivate(kModerator, kMember); }, denied()},
      {"admin, anyone", [&] { return createPrivate(-1, kAdmin); }, granted()},
      {"without the right", [&] { return createPrivate(-1, 7); }, denied()},
      {"without the right, new partner", [&] { return createPrivate(kMember, 7); }, denied()},
  });
  // Puts kAdmin and kMember in the position of kMember and kModerator above, who are refused a
  // second room.
  engine()->roomEngine()->createPrivateRoom(kAdmin, kMember);
  EXPECT_EQ(createPrivate(kMember, kAdmin), granted());  // administrators are never refused
}

// The two rules treat administrators differently: an active one may delete a room from outside but
// must be a member to moderate it. They also differ on private rooms, where kMember may delete
// without being a moderator, while moderating is refused for the room type. In kRoom a plain
// member may do neither.
TEST_F(RoomPermissionWatchersTest, DeleteAndModerateRoom) {
  expectAnswers({
      {"delete: nobody", [&] { return deleteRoom(kRoom, kNobody); }, denied(noUser(kNobody))},
      {"delete: suspended admin", [&] { return deleteRoom(kRoom, kSuspendedAdmin); },
       denied("UserStatus must be active.")},
      {"delete: no room", [&] { return deleteRoom(kNoRoom, kMember); }, denied(noRoom(kNoRoom))},
      {"delete: admin outside the room", [&] { return deleteRoom(kRoom, kOutsideAdmin); }, granted()},
      {"delete: outsider", [&] { return deleteRoom(kRoom, kOutsider); }, denied(noMembership(kOutsider, kRoom))},
      {"delete: member of the private room", [&] { return deleteRoom(kPrivateRoom, kMember); }, granted()},
      {"delete: moderator", [&] { return deleteRoom(kRoom, kModerator); }, granted()},
      {"delete: plain member", [&] { return deleteRoom(kRoom, kMember); }, denied()},
      {"moderate: nobody", [&] { return moderate(kRoom, kNobody); }, denied(noUser(kNobody))},
      {"moderate: suspended admin", [&] { return moderate(kRoom, kSuspendedAdmin); },
       denied("UserStatus must be active.")},
      {"moderate: no room", [&] { return moderate(kNoRoom, kModerator); }, denied(noRoom(kNoRoom))},
      {"moderate: admin outside the room", [&] { return moderate(kRoom, kOutsideAdmin); },
       denied(noMembership(kOutsideAdmin, kRoom))},
      {"moderate: private room", [&] { return moderate(kPrivateRoom, kMember); },
       denied("The meeting room type expected.")},
      {"moderate: moderator", [&] { return moderate(kRoom, kModerator); }, granted()},
      {"moderate: admin member", [&] { return moderate(kRoom, kAdmin); }, granted()},
      {"moderate: plain member", [&] { return moderate(kRoom, kMember); },
       denied("Moderator or admin rights required")},
  });
}

// Either right is enough: to moderate the room, or to join it oneself. So kOutsideAdmin, who
// cannot moderate kRoom without a membership, still adds others to it, because an active
// administrator may join a closed room. With neither right, as for kMember in kRoom or anyone in a
// missing or private room, the denial carries no reason. With one of them, the person to be added
// must still exist and not be a member yet.
TEST_F(RoomPermissionWatchersTest, AddUserToPublicRoomNeedsTheRightToModerateOrToJoinByOneself) {
  expectAnswers({
      {"moderator adds an outsider", [&] { return addUserTo(kOutsider, kRoom, kModerator); }, granted()},
      {"admin member adds an outsider", [&] { return addUserTo(kOutsider, kRoom, kAdmin); }, granted()},
      {"moderator adds a member", [&] { return addUserTo(kMember, kRoom, kModerator); },
       denied("User is already in Room")},
      {"moderator adds nobody", [&] { return addUserTo(kNobody, kRoom, kModerator); }, denied("User is not exists")},
      {"plain member adds an outsider to a closed room", [&] { return addUserTo(kOutsider, kRoom, kMember); },
       denied()},
      {"suspended admin adds an outsider to a closed room",
       [&] { return addUserTo(kOutsider, kRoom, kSuspendedAdmin); }, denied()},
      {"outsider joins an open room", [&] { return addUserTo(kOutsider, kOpenRoom, kOutsider); }, granted()},
      {"outsider joins a closed room", [&] { return addUserTo(kOutsider, kRoom, kOutsider); }, denied()},
      {"admin outside joins a closed room", [&] { return addUserTo(kOutsideAdmin, kRoom, kOutsideAdmin); },
       granted()},
      // The right to join by oneself counts whoever is added.
      {"outsider adds another to an open room", [&] { return addUserTo(kOutsideAdmin, kOpenRoom, kOutsider); },
       granted()},
      {"plain member adds another to an open room", [&] { return addUserTo(kOutsider, kOpenRoom, kMember); },
       granted()},
      {"admin outside adds another to a closed room", [&] { return addUserTo(kOutsider, kRoom, kOutsideAdmin); },
       granted()},
      {"plain member adds a member to an open room", [&] { return addUserTo(kModerator, kOpenRoom, kMember); },
       denied("User is already in Room")},
      {"plain member adds nobody to an open room", [&] { return addUserTo(kNobody, kOpenRoom, kMember); },
       denied("User is not exists")},
      {"no room", [&] { return addUserTo(kOutsider, kNoRoom, kModerator); }, denied()},
      {"private room", [&] { return addUserTo(kOutsider, kPrivateRoom, kMember); }, denied()},
      {"admin outside, private room", [&] { return addUserTo(kOutsider, kPrivateRoom, kOutsideAdmin); }, denied()},
      {"member joins again", [&] { return addUserTo(kMember, kOpenRoom, kMember); }, denied("User is already in Room")},
  });
}

// A requester who may moderate the room can remove others, and a member can remove himself if the
// room lets its members leave: kMember may leave kRoom but not kOpenRoom. The last moderator stays
// in either case, even when an administrator asks.
TEST_F(RoomPermissionWatchersTest, RemoveUserFromPublicRoom) {
  expectAnswers({
      {"moderator removes a member", [&] { return removeUserFrom(kMember, kRoom, kModerator); }, granted()},
      {"admin member removes a member", [&] { return removeUserFrom(kMember, kRoom, kAdmin); }, granted()},
      {"moderator removes an outsider", [&] { return removeUserFrom(kOutsider, kRoom, kModerator); },
       denied(noMembership(kOutsider, kRoom))},
      {"plain member removes another", [&] { return removeUserFrom(kAdmin, kRoom, kMember); }, denied()},
      {"member leaves a leavable room", [&] { return removeUserFrom(kMember, kRoom, kMember); }, granted()},
      {"member leaves a room that keeps him", [&] { return removeUserFrom(kMember, kOpenRoom, kMember); }, denied()},
      {"the only moderator leaves", [&] { return removeUserFrom(kModerator, kRoom, kModerator); },
       denied("Removing last Moderator from Public Room is forbidden")},
      {"admin removes the only moderator", [&] { return removeUserFrom(kModerator, kRoom, kAdmin); },
       denied("Removing last Moderator from Public Room is forbidden")},
      {"outsider leaves", [&] { return removeUserFrom(kOutsider, kRoom, kOutsider); },
       denied(noMembership(kOutsider, kRoom))},
  });
  // With kAdmin as a second moderator, kRoom still has one after kModerator goes. Both questions
  // find the same two moderators, since asking for a permission removes nobody.
  updateMember(kAdmin, kRoom, true);
  EXPECT_EQ(removeUserFrom(kModerator, kRoom, kAdmin), granted());
  EXPECT_EQ(removeUserFrom(kModerator, kRoom, kModerator), granted());
}

// The requester must be a member of the room, administrators included, and either its moderator or
// an active administrator. The target must be a member whose flag would really change, and the
// room may not lose its last moderator.
TEST_F(RoomPermissionWatchersTest, SetPublicRoomModerator) {
  // Without this membership the refusal in the private room would be about the missing membership
  // and not about the room type.
  addMember(kAdmin, kPrivateRoom);
  expectAnswers({
      {"outsider", [&] { return setModerator(kRoom, kMember, true, kOutsider); },
       denied(noMembership(kOutsider, kRoom))},
      {"admin outside the room", [&] { return setModerator(kRoom, kMember, true, kOutsideAdmin); },
       denied(noMembership(kOutsideAdmin, kRoom))},
      {"plain member", [&] { return setModerator(kRoom, kAdmin, true, kMember); },
       denied("Room moderator or Admin privilege required")},
      {"suspended admin", [&] { return setModerator(kRoom, kMember, true, kSuspendedAdmin); },
       denied("Room moderator or Admin privilege required")},
      {"private room", [&] { return setModerator(kPrivateRoom, kMember, true, kAdmin); },
       denied("Cannot set moderator for private room.")},
      {"target outside", [&] { return setModerator(kRoom, kOutsider, true, kModerator); },
       denied(noMembership(kOutsider, kRoom))},
      {"target already moderator", [&] { return setModerator(kRoom, kModerator, true, kAdmin); },
       denied("The target user is already moderator")},
      {"target already not moderator", [&] { return setModerator(kRoom, kMember, false, kModerator); },
       denied("The target user is already not moderator")},
      {"the last moderator", [&] { return setModerator(kRoom, kModerator, false, kModerator); },
       denied("Cannot disable the last moderator in this room.")},
      {"moderator promotes a member", [&] { return setModerator(kRoom, kMember, true, kModerator); }, granted()},
      {"admin promotes a member", [&] { return setModerator(kRoom, kMember, true, kAdmin); }, granted()},
  });
  // Two moderators now, kMember and kModerator, so taking the flag from either leaves one. The
  // first question changes no data, which is why the second can be granted as well.
  updateMember(kMember, kRoom, true);
  EXPECT_EQ(setModerator(kRoom, kModerator, false, kModerator), granted());
  EXPECT_EQ(setModerator(kRoom, kMember, false, kAdmin), granted());
}

// The denial itself carries no reason here. What is missing, the room or the membership, can be
// read only in the log.
TEST_F(RoomPermissionWatchersTest, PinArchiveOrMuteNeedsTheRoomAndTheMembershipAndLogsTheirAbsence) {
  LogCapture log;
  EXPECT_EQ(setPinned(kRoom, kMember), granted());
  // Checked before the failing questions, because the capture keeps collecting and their messages
  // would spoil the count.
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0);
  EXPECT_EQ(setPinned(kNoRoom, kMember), denied());
  EXPECT_TRUE(log.contains(QtCriticalMsg, noRoom(kNoRoom)));
  EXPECT_EQ(setPinned(kRoom, kOutsider), denied());
  EXPECT_TRUE(log.contains(QtCriticalMsg, noMembership(kOutsider, kRoom)));
}

// Follows one watcher through four changes of memberships. Its answer can lag behind the data: it
// is worked out again after an update of a membership in its own room, and neither after a join or
// a leave nor after an update in another room.
TEST_F(RoomPermissionWatchersTest, PinArchiveOrMuteLooksAgainOnlyWhenAMembershipOfItsRoomChanges) {
  SetRoomPinnedOrArchivedOrMutedPermissionWatcher watcher(kOpenRoom, kOutsider, engine(), nullptr);
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);
  EXPECT_EQ(watcher.permission(), denied());

  addMember(kOutsider, kOpenRoom);  // joining alone is not looked at
  // Even a direct read gives the old denial, since an event the watcher does not heed leaves it
  // nothing to look at again.
  EXPECT_EQ(watcher.permission(), denied());
  updateMember(kMember, kRoom, true);  // a membership of another room
  nextTurn();
  EXPECT_EQ(changed.count(), 0);

  // Nothing changes for kOutsider here. The update only makes the rule look again, and it then
  // finds the membership added earlier, so the answer turns to granted with one signal.
  updateMember(kMember, kOpenRoom, false);  // any member of its room
  nextTurn();
  EXPECT_EQ(watcher.permission(), granted());
  EXPECT_EQ(changed.count(), 1);

  removeMember(kOutsider, kOpenRoom);  // leaving alone is not looked at either
  nextTurn();
  // The membership is gone, yet the grant stands until a membership of kOpenRoom is updated again.
  EXPECT_EQ(watcher.permission(), granted());
  EXPECT_EQ(changed.count(), 1);
}

// Each watcher follows the change that affects it and stays silent on changes that do not.
TEST_F(RoomPermissionWatchersTest, WatchersAnnounceChangesOfTheirAnswer) {
  struct Case {
    const char* label;
    // A function and not a ready watcher, because each row gets a new world: a watcher built
    // together with the table would listen to an engine that is gone by the time its row runs. The
    // watcher has no parent, so the loop owns it.
    std::function<PermissionWatcher*()> create;
    std::function<void()> change;
    Permission after;
  };
  // The change may concern someone other than the requester. In the row about the second
  // moderator, kModerator may not leave kRoom as its only moderator; promoting kAdmin lifts that,
  // although nothing about kModerator changed.
  const QList<Case> cases{
      {"moderate: promoted",
       [&] { return new ModeratePublicRoomPermissionWatcher(kRoom, kMember, engine(), nullptr); },
       [&] { updateMember(kMember, kRoom, true); }, granted()},
      {"create public room: basic right withdrawn",
       [&] { return new CreatePublicRoomPermissionWatcher(kMember, engine(), nullptr); },
       [&] { setBasicGlobal(globalSet(A, {{G::CanCreatePublicRoom, D}})); },
       denied("Denied by permission settings.")},
      {"clone: left the room", [&] { return new ClonePublicRoomPermissionWatcher(kRoom, kMember, engine(), nullptr); },
       [&] { removeMember(kMember, kRoom); }, denied(noMembership(kMember, kRoom))},
      {"self-add: room closed",
       [&] { return new CanUserSelfAddToRoomPermissionWatcher(kOpenRoom, kOutsider, engine(), nullptr); },
       [&] { updateRoom(kOpenRoom, RoomType::Public, roomProperties(false, false)); }, denied()},
      {"create private: room made",
       [&] { return new CreatePrivateRoomPermissionWatcher(kOutsider, kMember, engine(), nullptr); },
       [&] { engine()->roomEngine()->createPrivateRoom(kMember, kOutsider); }, denied()},
      {"delete room: suspended", [&] { return new DeleteRoomPermissionWatcher(kRoom, kModerator, engine(), nullptr); },
       [&] { updateUser(kModerator, false, UserStatus::Suspended); }, denied("UserStatus must be active.")},
      {"add user: promoted",
       [&] { return new AddUserToPublicRoomPermissionWatcher(kOutsider, kRoom, kMember, engine(), nullptr); },
       [&] { updateMember(kMember, kRoom, true); }, granted()},
      {"add user: room opened to joining",
       [&] { return new AddUserToPublicRoomPermissionWatcher(kOutsider, kRoom, kMember, engine(), nullptr); },
       [&] { updateRoom(kRoom, RoomType::Public, roomProperties(true, true)); }, granted()},
      {"remove user: second moderator",
       [&] { return new RemoveUserFromPublicRoomPermissionWatcher(kModerator, kRoom, kModerator, engine(), nullptr); },
       [&] { updateMember(kAdmin, kRoom, true); }, granted()},
      {"set moderator: target left",
       [&] { return new SetPublicRoomModeratorPermissionWatcher(kRoom, kMember, true, kModerator, engine(), nullptr); },
       [&] { removeMember(kMember, kRoom); }, denied(noMembership(kMember, kRoom))},
  };
  // Rows may not build on each other. The first one promotes kMember in kRoom, and if that lasted,
  // the row where kMember is promoted to add a user would start with a grant and have no change to
  // show.
  for (const Case& c : cases) {
    SetUp();  // a fresh database and world for each row
    std::unique_ptr<PermissionWatcher> watcher(c.create());
    const Permission before = watcher->permission();
    // If the answer were the expected one from the start, the change would announce nothing and
    // the row would test nothing.
    ASSERT_NE(before, c.after) << c.label;
    // Attached after the watcher has its first answer, so that it counts only later changes.
    QSignalSpy changed(watcher.get(), &PermissionWatcher::changed);
    addUser(50);  // unrelated changes
    setBasicPrivateRoom(roomSet(D));
    // changed() comes on the turn after an event, so without this wait the count would be zero
    // even for a watcher that announces too much.
    nextTurn();
    EXPECT_EQ(changed.count(), 0) << c.label;
    c.change();
    nextTurn();
    EXPECT_EQ(watcher->permission(), c.after) << c.label;
    // Exactly one signal: the events of a turn lead to a single look, however many the change
    // brings.
    EXPECT_EQ(changed.count(), 1) << c.label;
    // The watcher has to go while the engine of its row still exists, before the next SetUp
    // replaces it.
    watcher.reset();
  }
}

}  // namespace
