/*
 * Checks how PermissionUtil turns granted, denied and inherited states from several levels into
 * one final set. The first two tests pass sets straight to consistentForPermissionWatchers; the
 * others store users, rooms, memberships and basic sets in the fixture's engine and then ask for
 * the final set of a user, alone or in a room. What a test stores before the question decides the
 * answer, so the basic set and the membership have to be in place first. The tables run in loops,
 * and where rows share a record each row writes its own states over those of the row before.
 */
#include "PermissionFixture.h"
#include "engine/permission_watchers/PermissionUtil.h"

namespace {

class PermissionUtilTest : public PermissionFixture {};

// Denying a right also denies what depends on it, through more than one step. Main-thread sending
// takes five other keys along: editing, attaching, sending files, issues and meetings. Denying
// main-thread editing takes only the attachment key, and sending stays granted.
TEST_F(PermissionUtilTest, RoomConsistencyDeniesWhatDependsOnADeniedRight) {
  struct Case {
    QList<RoomKey> denied;        // set to Denied (or Inherited) on top of an all-granted set
    // Holds the trigger keys as well, because a key missing from this list is expected to be
    // granted.
    QList<RoomKey> expectDenied;  // every key denied afterwards
  };
  const QList<Case> cases{
      {{}, {}},
      {{K::CanSendTextMessagesInMainThread},
       {K::CanSendTextMessagesInMainThread, K::CanEditOrDeleteOwnTextMessagesInMainThread,
        K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, K::CanSendFilesIntoRoomInMainThread,
        K::CanCreateIssues, K::CanCreateMeetings}},
      {{K::CanEditOrDeleteOwnTextMessagesInMainThread},
       {K::CanEditOrDeleteOwnTextMessagesInMainThread, K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread}},
      {{K::CanSendTextMessagesInDiscussion},
       {K::CanSendTextMessagesInDiscussion, K::CanEditOrDeleteOwnTextMessagesInDiscussion,
        K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion, K::CanSendFilesIntoRoomInDiscussion}},
      {{K::CanEditOrDeleteOwnTextMessagesInDiscussion},
       {K::CanEditOrDeleteOwnTextMessagesInDiscussion, K::CanAttachOrDeleteFilesInOwnTextMessagesInDiscussion}},
      {{K::CanUseIntercom},
       {K::CanUseIntercom, K::CanIntercomListen, K::CanIntercomTalk, K::CanIntercomWatchVideo,
        K::CanIntercomStreamVideo, K::CanRecordMeetings}},
      // Dependents alone take nothing with them.
      {{K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, K::CanIntercomTalk, K::CanCreateIssues},
       {K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, K::CanIntercomTalk, K::CanCreateIssues}},
      {{K::CanShareScreen, K::CanSendNudge, K::UiCanSeeRoomSidebar},
       {K::CanShareScreen, K::CanSendNudge, K::UiCanSeeRoomSidebar}},
  };
  // A key left inherited must have the same effect as a denied one, so both triggers share one
  // expectation.
  for (const PermissionState::Value trigger : {D, I}) {
    for (const Case& c : cases) {
      // Starting from an all-granted set means that a denial in the result can come only from the
      // keys of the row.
      RoomPermissions input = RoomPermissions::allGranted();
      for (RoomKey key : c.denied)
        input.setState(key, trigger);
      const RoomPermissions result = PermissionUtil::consistentForPermissionWatchers(input);
      // Walking through all keys catches a right denied too much as well as one denied too little.
      for (const RoomPermissionKey& key : RoomPermissions::keys()) {
        const PermissionState expected = c.expectDenied.contains(key.value()) ? D : A;
        EXPECT_EQ(result.state(key), expected) << key.name().toStdString() << " after " << c.denied.size()
                                               << " keys set to " << int(trigger);
      }
    }
  }
}

// Two rules meet here: an inherited state ends as denied, and without the password right the token
// renewal is denied too. The second works one way only, since denying the renewal leaves the
// password right granted. An inherited password right triggers both, so two keys end denied.
TEST_F(PermissionUtilTest, GlobalConsistencyDeniesInheritedAndTokenRenewalWithoutPasswordChange) {
  struct Case {
    GlobalPermissions input;
    GlobalPermissions expected;
  };
  const QList<Case> cases{
      {globalSet(A), globalSet(A)},
      {globalSet(I), globalSet(D)},
      {globalSet(A, {{G::CanChangePassword, D}}),
       globalSet(A, {{G::CanChangePassword, D}, {G::CanRenewWebApiAccessToken, D}})},
      {globalSet(A, {{G::CanChangePassword, I}}),
       globalSet(A, {{G::CanChangePassword, D}, {G::CanRenewWebApiAccessToken, D}})},
      {globalSet(A, {{G::CanRenewWebApiAccessToken, D}}), globalSet(A, {{G::CanRenewWebApiAccessToken, D}})},
      {globalSet(A, {{G::UiCanSeeTaskBoard, I}}), globalSet(A, {{G::UiCanSeeTaskBoard, D}})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PermissionUtil::consistentForPermissionWatchers(c.input), c.expected) << c.input.toString().toStdString();
}

// Unlike in a room, a personal grant here lifts a basic denial. The consistency rule runs on the
// combined set: a personal denial of CanChangePassword over an all-granted basic set denies
// CanRenewWebApiAccessToken too.
TEST_F(PermissionUtilTest, FinalGlobalPermissionsLayPersonalStatesOverTheBasicOnes) {
  struct Case {
    GlobalPermissions basic;
    GlobalPermissions personal;
    bool isAdmin;
    GlobalPermissions expected;
  };
  const QList<Case> cases{
      {globalSet(A), globalSet(I), false, globalSet(A)},
      {globalSet(D), globalSet(I), false, globalSet(D)},
      {globalSet(D), globalSet(A), false, globalSet(A)},
      {globalSet(A), globalSet(D), false, globalSet(D)},
      {globalSet(A), globalSet(I, {{G::CanCreatePublicRoom, D}}), false, globalSet(A, {{G::CanCreatePublicRoom, D}})},
      {globalSet(D), globalSet(I, {{G::CanCreatePrivateRoom, A}}), false, globalSet(D, {{G::CanCreatePrivateRoom, A}})},
      {globalSet(A), globalSet(I, {{G::CanChangePassword, D}}), false,
       globalSet(A, {{G::CanChangePassword, D}, {G::CanRenewWebApiAccessToken, D}})},
      // The administrator flag plays no part.
      {globalSet(D), globalSet(I), true, globalSet(D)},
  };
  // A new user for each row keeps the personal set of an earlier row out of the result. The number
  // also names the row when a check fails.
  qint64 userId = 0;
  for (const Case& c : cases) {
    ++userId;
    setBasicGlobal(c.basic);
    addUser(userId, c.isAdmin, UserStatus::Active, c.personal);
    EXPECT_EQ(PermissionUtil::finalPersonalGlobalPermissions(userId, engine()), c.expected) << "case " << userId;
  }
}

TEST_F(PermissionUtilTest, FinalGlobalPermissionsOfAnUnknownUserAreAllDenied) {
  // The basic set grants everything, so only the missing user can explain the denial.
  setBasicGlobal(globalSet(A));
  EXPECT_EQ(PermissionUtil::finalPersonalGlobalPermissions(42, engine()), GlobalPermissions::allDenied());
}

// One key without dependencies through the three levels of a public room.
TEST_F(PermissionUtilTest, PublicRoomKeyFoldsBasicRoomAndPersonalLevels) {
  // For a plain member the rows follow one order: a basic denial is final; otherwise a personal
  // grant or denial decides; otherwise a denial by the room; and what is left keeps the basic
  // grant.
  struct Case {
    State basic;
    State specific;
    State personal;
    bool isModerator;
    State expected;
  };
  const QList<Case> cases{
      {A, I, I, false, A},
      {D, I, I, false, D},
      {A, D, I, false, D},  // the room denies
      {A, D, A, false, A},  // a personal grant lifts a room denial...
      {D, I, A, false, D},  // ...never a basic one
      {D, A, I, false, D},  // the room level can only deny
      {D, A, A, false, D},
      {A, A, D, false, D},
      {A, I, D, false, D},
      {A, D, D, false, D},
      // A moderator gets the basic set alone.
      {A, D, D, true, A},
      {D, I, A, true, D},
  };
  // One user, room and membership serve the whole table, so each row has to write all three levels
  // anew.
  addUser(1);
  const qint64 roomId = 10;
  addRoom(roomId);
  addMember(1, roomId);
  for (const Case& c : cases) {
    setBasicPublicRoom(roomSet(A, {{K::CanSendNudge, c.basic}}));
    // The other keys stay inherited in the room and in the membership, so they must come out as
    // the basic set has them.
    updateRoom(roomId, RoomType::Public, roomProperties(false, true, roomSet(I, {{K::CanSendNudge, c.specific}})));
    updateMember(1, roomId, c.isModerator, roomSet(I, {{K::CanSendNudge, c.personal}}));
    const RoomPermissions result = PermissionUtil::finalPersonalRoomPermissions(1, roomId, engine());
    EXPECT_EQ(result.canSendNudge(), PermissionState(c.expected))
        << int(c.basic) << int(c.specific) << int(c.personal) << c.isModerator;
    EXPECT_EQ(result.canShareScreen(), PermissionState(A));  // the other keys untouched
  }
}

// The room's and the member's sets first deny everything against a mostly granting basic set, then
// the member's grants everything against a mostly denying one. Both times the basic private set
// comes back unchanged.
TEST_F(PermissionUtilTest, PrivateRoomTakesTheBasicPrivateSetAlone) {
  addUser(1);
  addRoom(20, RoomType::Private, roomProperties(false, true, roomSet(D)));
  addMember(1, 20, false, roomSet(D));
  // Differs from the private set on purpose of the check: reading the public one by mistake would
  // give another result.
  setBasicPublicRoom(roomSet(D));
  setBasicPrivateRoom(roomSet(A, {{K::CanSendNudge, D}}));
  EXPECT_EQ(PermissionUtil::finalPersonalRoomPermissions(1, 20, engine()), roomSet(A, {{K::CanSendNudge, D}}));

  updateMember(1, 20, false, roomSet(A));
  setBasicPrivateRoom(roomSet(D, {{K::CanSendNudge, A}}));
  EXPECT_EQ(PermissionUtil::finalPersonalRoomPermissions(1, 20, engine()), roomSet(D, {{K::CanSendNudge, A}}));
}

TEST_F(PermissionUtilTest, FinalRoomPermissionsAreConsistent) {
  addUser(1);
  addRoom(10);
  // A personal set cannot bring back what a denied main-thread sending right takes away.
  addMember(1, 10, false, roomSet(A));
  setBasicPublicRoom(roomSet(A, {{K::CanSendTextMessagesInMainThread, D}}));
  // The discussion rights do not hang on main-thread sending, so they stay granted while issues,
  // meetings and files fall.
  const RoomPermissions result = PermissionUtil::finalPersonalRoomPermissions(1, 10, engine());
  EXPECT_EQ(result.canCreateIssues(), PermissionState(D));
  EXPECT_EQ(result.canCreateMeetings(), PermissionState(D));
  EXPECT_EQ(result.canSendFilesIntoRoomInMainThread(), PermissionState(D));
  EXPECT_EQ(result.canSendTextMessagesInDiscussion(), PermissionState(A));
  // A final set must be settled: a rule that reads it should meet only granted or denied.
  for (const RoomPermissionKey& key : RoomPermissions::keys())
    EXPECT_NE(result.state(key), PermissionState(I)) << key.name().toStdString();
}

TEST_F(PermissionUtilTest, MissingRecordsAndAdministratorsInRooms) {
  // With everything denied at the basic level, an all-granted answer can come only from the
  // administrator's privilege.
  setBasicPublicRoom(roomSet(D));
  setBasicPrivateRoom(roomSet(D));
  addUser(1, true);                              // active admin
  addUser(2, true, UserStatus::Suspended);       // suspended admin
  addUser(3);
  addRoom(10);
  addMember(1, 10);
  addMember(2, 10);
  addRoom(12);                                   // the active admin is no member here

  struct Case {
    qint64 userId;
    qint64 roomId;
    RoomPermissions expected;
  };
  // The privilege needs an active status and a membership: user 1 gets everything in room 10 but
  // nothing in room 12. User 3 exists and is refused in room 10 for want of a membership.
  const QList<Case> cases{
      {1, 10, RoomPermissions::allGranted()},
      {2, 10, RoomPermissions::allDenied()},  // the ordinary chain, here all denied by the basic set
      {4, 10, RoomPermissions::allDenied()},  // no such user
      {3, 11, RoomPermissions::allDenied()},  // no such room
      {1, 12, RoomPermissions::allDenied()},
      {3, 10, RoomPermissions::allDenied()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PermissionUtil::finalPersonalRoomPermissions(c.userId, c.roomId, engine()), c.expected)
        << c.userId << " in " << c.roomId;
  }
  // A set with one denied key tells the two administrators apart: the suspended one gets exactly
  // this set, the active one still gets the nudge right.
  setBasicPublicRoom(roomSet(A, {{K::CanSendNudge, D}}));
  EXPECT_EQ(PermissionUtil::finalPersonalRoomPermissions(2, 10, engine()), roomSet(A, {{K::CanSendNudge, D}}));
  EXPECT_EQ(PermissionUtil::finalPersonalRoomPermissions(1, 10, engine()), RoomPermissions::allGranted());
}

}  // namespace
