#include <QSignalSpy>

#include "PermissionFixture.h"
#include "engine/EngineError.h"
#include "engine/UserPictureEngine.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "engine/permission_watchers/CanCallPermissionWatcher.h"
#include "engine/permission_watchers/CanRenewWebApiAccessTokenPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/CanSendNudgePermissionWatcher.h"
#include "engine/permission_watchers/CanUseIntercomPermissionWatcher.h"
#include "engine/permission_watchers/CanUserSelfRemoveFromRoomPermissionWatcher.h"
#include "engine/permission_watchers/ClonePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreateIssuesPermissionWatcher.h"
#include "engine/permission_watchers/CreateMeetingsPermissionWatcher.h"
#include "engine/permission_watchers/CreatePrivateRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreatePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DeleteRoomPermissionWatcher.h"
#include "engine/permission_watchers/ForceUserToChangeItsPasswordPermissionWatcher.h"
#include "engine/permission_watchers/ModeratePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/RenameOrDeleteAttachmentPermissionWatcher.h"
#include "engine/permission_watchers/SetPublicRoomModeratorPermissionWatcher.h"
#include "engine/permission_watchers/SetUserAdminRolePermissionWatcher.h"
#include "engine/permission_watchers/SetUserPasswordPermissionWatcher.h"
#include "engine/permission_watchers/SetUserStatusPermissionWatcher.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeMeetingBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeRoomSidebarPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeTaskBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeWhoReadTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/UpdateUserProfilePermissionWatcher.h"
#include "model_types/UserPictureProperties.h"
#include "model_types/UserToRoomRelationSet.h"
#include "support/LogCapture.h"

namespace {

// A watcher whose rule answers what the test sets, and counts how often it is asked.
class ScriptedWatcher : public PermissionWatcher {
 public:
  ScriptedWatcher(qint64 requesterUserId, Engine* engine, QObject* parent)
      : PermissionWatcher(requesterUserId, engine, parent) {
    refresh();
  }
  PermissionWatcher* clone(QObject* parent) const override {
    return new ScriptedWatcher(requesterUserId(), engine(), parent);
  }
  Permission determinePermission() const override {
    ++evaluations;
    if (evaluationCounter) ++*evaluationCounter;
    return next;
  }

  Permission next = Permission::denied();
  mutable int evaluations = 0;
  // Counts outside the watcher, where it can be read after the watcher is gone.
  int* evaluationCounter = nullptr;
};

// A watcher that forgot its rule.
class RulelessWatcher : public PermissionWatcher {
 public:
  RulelessWatcher(qint64 requesterUserId, Engine* engine) : PermissionWatcher(requesterUserId, engine, nullptr) {
    refresh();
  }
  PermissionWatcher* clone(QObject* parent) const override {
    Q_UNUSED(parent);
    return nullptr;
  }
};

// Answers whether its requester is an active administrator, to see setRequesterUserId at work.
class AdminWatcher : public PermissionWatcher {
 public:
  AdminWatcher(qint64 requesterUserId, Engine* engine) : PermissionWatcher(requesterUserId, engine, nullptr) {
    refresh();
  }
  PermissionWatcher* clone(QObject* parent) const override {
    Q_UNUSED(parent);
    return nullptr;
  }
  Permission determinePermission() const override {
    return isActiveAdmin() ? Permission::granted() : Permission::denied("not admin");
  }
};

using PermissionWatcherTest = PermissionFixture;

// A message of many files brings an event for each file and each of its transfers: only the rules
// that read attachments look again on those, and every rule on any other event.
TEST_F(PermissionWatcherTest, EventsAboutAttachmentsAloneAreLookedAtByTheRulesThatReadAttachments) {
  addUser(1);
  addRoom(10);
  addMember(1, 10);
  const qint64 message = addTextMessage(1, 10);
  const qint64 first = addAttachment(message);
  ScriptedWatcher general(1, engine(), nullptr);
  RenameOrDeleteAttachmentPermissionWatcher ofTheFile(first, 1, engine(), nullptr);
  ASSERT_TRUE(ofTheFile.permission().isGranted());

  for (int i = 0; i < 20; ++i) addAttachment(message);
  engine()->attachmentEngine()->deleteAttachmentByAttachmentId(first);
  EXPECT_EQ(general.evaluations, 1);
  EXPECT_EQ(ofTheFile.permission(), Permission::denied(EngineError::msgAttachmentNotFoundByAttachmentId(first)));

  updateUser(1, true, UserStatus::Active);
  nextTurn();
  EXPECT_EQ(general.evaluations, 2);
}

// A room that many colleagues join brings an event for each, and so do the rooms, messages and
// pictures of a synchronisation: a rule looks again only after the events about what it reads (the
// rules of users and the server's basic sets on none of those, the rules of the requester's own
// membership of their room not on the others'), once a turn, and after every change of what it
// reads.
TEST_F(PermissionWatcherTest, ARuleLooksAgainOnlyOnTheEventsAboutWhatItReads) {
  addUser(1);
  addUser(2);
  for (int i = 0; i < 50; ++i) addUser(100 + i);
  addRoom(10);
  addMember(1, 10);
  addMember(2, 10);
  addRoom(12, RoomType::Private);
  addMember(1, 12);
  addMember(2, 12);
  const QList<UserStatus> active{UserStatus::Active};
  // What of the memberships a rule reads, beside users and basic sets: none, the requester's own
  // of room 10, every member's of private room 12, any membership.
  enum Reads { UsersAndSets, OwnMembership, PrivateRoomMembers, AnyMembership };
  QObject parent;
  const struct {
    const char* label;
    PermissionWatcher* watcher;
    Reads reads;
  } rows[] = {
      {"admin action", new AdminActionPermissionWatcher(1, engine(), &parent), UsersAndSets},
      {"others' details", new CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(1, engine(), &parent),
       UsersAndSets},
      {"other's details", new CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher(1, 2, engine(), &parent),
       UsersAndSets},
      {"token", new CanRenewWebApiAccessTokenPermissionWatcher(1, 1, engine(), &parent), UsersAndSets},
      {"force password", new ForceUserToChangeItsPasswordPermissionWatcher(2, 1, engine(), &parent), UsersAndSets},
      {"admin role", new SetUserAdminRolePermissionWatcher(2, 1, true, engine(), &parent), UsersAndSets},
      {"password", new SetUserPasswordPermissionWatcher(1, 1, engine(), &parent), UsersAndSets},
      {"status", new SetUserStatusPermissionWatcher(2, active, UserStatus::Suspended, 1, engine(), &parent),
       UsersAndSets},
      {"profile", new UpdateUserProfilePermissionWatcher(2, 1, engine(), &parent), UsersAndSets},
      {"public room", new CreatePublicRoomPermissionWatcher(1, engine(), &parent), UsersAndSets},
      {"private room", new CreatePrivateRoomPermissionWatcher(-1, 1, engine(), &parent), UsersAndSets},
      {"meeting board", new UiCanSeeMeetingBoardPermissionWatcher(1, engine(), &parent), UsersAndSets},
      {"task board", new UiCanSeeTaskBoardPermissionWatcher(1, engine(), &parent), UsersAndSets},
      {"moderate", new ModeratePublicRoomPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"delete room", new DeleteRoomPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"clone", new ClonePublicRoomPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"self remove", new CanUserSelfRemoveFromRoomPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"send", new CreateTextMessagePermissionWatcher(10, false, 1, engine(), &parent), OwnMembership},
      {"issues", new CreateIssuesPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"meetings", new CreateMeetingsPermissionWatcher(10, false, 1, engine(), &parent), OwnMembership},
      {"send files", new CreateAttachmentWithNewTextMessagePermissionWatcher(10, false, 1, engine(), &parent),
       OwnMembership},
      {"share screen", new ShareScreenPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"sidebar", new UiCanSeeRoomSidebarPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"intercom", new CanUseIntercomPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"nudge", new CanSendNudgePermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"who read", new UiCanSeeWhoReadTextMessagePermissionWatcher(10, false, 1, engine(), &parent), OwnMembership},
      {"private room with 2", new CreatePrivateRoomPermissionWatcher(2, 1, engine(), &parent), AnyMembership},
      {"call", new CanCallPermissionWatcher(10, 1, engine(), &parent), OwnMembership},
      {"call in private", new CanCallPermissionWatcher(12, 1, engine(), &parent), PrivateRoomMembers},
      {"moderator of 2", new SetPublicRoomModeratorPermissionWatcher(10, 2, true, 1, engine(), &parent),
       AnyMembership},
  };
  QList<int> before;
  const auto looksSince = [&](std::size_t row) { return rows[row].watcher->evaluationCount() - before.at(qsizetype(row)); };
  const auto step = [&](const char* what, const std::function<void()>& change, const std::function<int(Reads)>& looks) {
    before.clear();
    for (const auto& row : rows) before.append(row.watcher->evaluationCount());
    change();
    nextTurn();
    for (std::size_t i = 0; i < std::size(rows); ++i)
      EXPECT_EQ(looksSince(i), looks(rows[i].reads)) << what << ": " << rows[i].label;
  };

  step("50 colleagues join", [&] { for (int i = 0; i < 50; ++i) addMember(100 + i, 10); },
       [](Reads reads) { return reads == AnyMembership ? 1 : 0; });
  step("a colleague becomes a moderator", [&] { updateMember(100, 10, true); },
       [](Reads reads) { return reads == AnyMembership ? 1 : 0; });
  step("a colleague leaves", [&] { removeMember(100, 10); },
       [](Reads reads) { return reads == AnyMembership ? 1 : 0; });
  step("the other member of the private room loses a right", [&] {
    updateMember(2, 12, false, roomSet(PermissionState::Denied));
  }, [](Reads reads) { return reads == AnyMembership || reads == PrivateRoomMembers ? 1 : 0; });
  step("a room with its members, a changed room, a message and a picture", [&] {
    engine()->roomEngine()->createRoom(
        Room(11, RoomType::Public, QStringLiteral("Room 11"), roomProperties(false, true), 1, 1),
        UserToRoomRelationSet({membership(1, 11), membership(2, 11)}));
    updateRoom(11, RoomType::Public, roomProperties(true, true));
    addTextMessage(1, 10);
    engine()->userPictureEngine()->createOrUpdateUserPicture(2, QByteArray("picture"), UserPictureProperties());
  }, [](Reads reads) { return reads == UsersAndSets ? 0 : 1; });
  ASSERT_TRUE(rows[13].watcher->permission().isDenied());
  step("the requester becomes a moderator", [&] { updateMember(1, 10, true); },
       [](Reads reads) { return reads == OwnMembership || reads == AnyMembership ? 1 : 0; });
  EXPECT_TRUE(rows[13].watcher->permission().isGranted());
  step("the requester becomes an administrator", [&] { updateUser(1, true, UserStatus::Active); },
       [](Reads) { return 1; });
  EXPECT_TRUE(rows[0].watcher->permission().isGranted());
  EXPECT_TRUE(rows[4].watcher->permission().isGranted());
  step("the basic sets", [&] { setBasicGlobal(globalSet(PermissionState::Granted)); }, [](Reads) { return 1; });
}

TEST_F(PermissionWatcherTest, StartsAsADenialWithoutReasonAndAnnouncesOnlyRealChanges) {
  ScriptedWatcher watcher(1, engine(), nullptr);
  EXPECT_EQ(watcher.permission(), Permission::denied());
  EXPECT_EQ(watcher.evaluations, 1);
  EXPECT_STREQ(watcher.metaObject()->className(), "PermissionWatcher");
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);

  struct Step {
    Permission next;
    int expectedSignals;
  };
  const QList<Step> steps{
      {Permission::denied(), 0},
      {Permission::denied("reason"), 1},  // a new reason alone is a change
      {Permission::denied("reason"), 1},
      {Permission::denied("Reason"), 2},
      {Permission::granted(), 3},
      {Permission::granted(), 3},
      {Permission(true, "kept"), 4},
      {Permission::denied(), 5},
  };
  for (const Step& step : steps) {
    watcher.next = step.next;
    watcher.refresh();
    EXPECT_EQ(watcher.permission(), step.next);
    EXPECT_EQ(changed.count(), step.expectedSignals) << step.next.toString().toStdString();
  }
}

// Whatever the events of a turn, the rule looks again once, on the next turn, and changed() comes
// then, once, for the answer the turn left.
TEST_F(PermissionWatcherTest, LooksAgainOnTheTurnAfterAnyEngineEvents) {
  ScriptedWatcher watcher(1, engine(), nullptr);
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);
  const int before = watcher.evaluations;
  addUser(1);                                 // user created
  addRoom(5);
  addMember(1, 5);                            // membership created
  setBasicGlobal(globalSet(PermissionState::Granted));  // server property changed
  EXPECT_EQ(watcher.evaluations, before);
  nextTurn();
  EXPECT_EQ(watcher.evaluations, before + 1);
  EXPECT_EQ(changed.count(), 0);

  watcher.next = Permission::granted();
  for (int i = 0; i < 100; ++i) updateUser(1, i % 2 == 0, UserStatus::Active);
  removeMember(1, 5);
  EXPECT_EQ(changed.count(), 0);
  nextTurn();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(watcher.evaluations, before + 2);
  EXPECT_TRUE(watcher.permission().isGranted());
  nextTurn();  // nothing more to announce
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(watcher.evaluations, before + 2);
}

// The engine goes after an event and before the turn that would look again, as a damaged cache's
// does while the window is built: the watcher reads nothing of it then, and keeps its last answer.
TEST_F(PermissionWatcherTest, AnEngineGoneBeforeTheNextTurnIsNotReadAgain) {
  addUser(1, true);
  AdminActionPermissionWatcher watcher(1, engine(), nullptr);
  ASSERT_TRUE(watcher.permission().isGranted());
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);
  updateUser(1, false, UserStatus::Active);
  openEngine();  // the first engine and its storage are deleted
  nextTurn();
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(watcher.permission().isGranted());
}

// The answer read in the turn of the events follows the data at once; changed() still comes on
// the next turn for a new answer a read found first, and also when the answer a read found is
// gone again by then.
TEST_F(PermissionWatcherTest, AnAnswerReadBeforeTheNextTurnIsCurrentAndStillAnnounced) {
  addUser(1);
  ScriptedWatcher watcher(1, engine(), nullptr);
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);
  struct Case {
    const char* label;
    QList<Permission> readInTheTurn;  // each the rule's answer after an event, read at once
    Permission left;                  // the rule's answer on the next turn
    int announcements;
  };
  const QList<Case> cases{
      {"read and kept", {Permission::granted()}, Permission::granted(), 1},
      {"read, then another", {Permission::denied("a")}, Permission::granted(), 1},
      {"read away and back", {Permission::denied("a"), Permission::granted()}, Permission::granted(), 1},
      {"read unchanged", {Permission::granted()}, Permission::granted(), 0},
      {"changed and back unread", {}, Permission::granted(), 0},
  };
  for (const Case& c : cases) {
    changed.clear();
    for (const Permission& answer : c.readInTheTurn) {
      watcher.next = answer;
      updateUser(1, false, UserStatus::Active);
      EXPECT_EQ(watcher.permission(), answer) << c.label;
    }
    if (c.readInTheTurn.isEmpty()) {
      watcher.next = Permission::denied("a");
      updateUser(1, false, UserStatus::Active);
    }
    watcher.next = c.left;
    updateUser(1, false, UserStatus::Active);
    EXPECT_EQ(changed.count(), 0) << c.label;
    nextTurn();
    EXPECT_EQ(changed.count(), c.announcements) << c.label;
    EXPECT_EQ(watcher.permission(), c.left) << c.label;
  }
}

TEST_F(PermissionWatcherTest, StopsListeningWhenDestroyed) {
  int evaluations = 0;
  auto* watcher = new ScriptedWatcher(1, engine(), nullptr);
  watcher->evaluationCounter = &evaluations;
  addUser(1);
  nextTurn();
  ASSERT_EQ(evaluations, 1);  // it listens while it lives
  addUser(2);  // its look on the next turn goes with it
  delete watcher;
  addUser(3);  // must not reach the deleted watcher
  nextTurn();
  EXPECT_EQ(evaluations, 1);
}

TEST_F(PermissionWatcherTest, CloneLivesUnderItsParentWithTheSameRequester) {
  QObject parent;
  ScriptedWatcher watcher(7, engine(), nullptr);
  PermissionWatcher* clone = watcher.clone(&parent);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->parent(), &parent);
  EXPECT_EQ(clone->requesterUserId(), 7);
  EXPECT_EQ(clone->engine(), engine());
}

TEST_F(PermissionWatcherTest, TheBaseRuleLogsAndDenies) {
  LogCapture log;
  RulelessWatcher watcher(1, engine());
  EXPECT_EQ(watcher.permission(), Permission::denied());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Implement me in subclass"));
}

TEST_F(PermissionWatcherTest, ActiveAdminNeedsTheUserTheFlagAndTheActiveStatus) {
  struct Case {
    qint64 userId;
    bool isAdmin;
    UserStatus status;
    bool expected;
  };
  const QList<Case> cases{
      {1, true, UserStatus::Active, true},
      {2, false, UserStatus::Active, false},
      {3, true, UserStatus::Suspended, false},
      {4, true, UserStatus::DeletionInProgress, false},
  };
  for (const Case& c : cases) {
    addUser(c.userId, c.isAdmin, c.status);
    AdminWatcher watcher(c.userId, engine());
    EXPECT_EQ(watcher.isActiveAdmin(), c.expected) << c.userId;
    EXPECT_EQ(watcher.isActiveAdmin(engine()->userEngine()->findUserByUserId(c.userId)), c.expected) << c.userId;
  }
  AdminWatcher unknown(99, engine());
  EXPECT_FALSE(unknown.isActiveAdmin());
  EXPECT_FALSE(unknown.isActiveAdmin(User()));
}

TEST_F(PermissionWatcherTest, NewRequesterIsEvaluatedAtOnce) {
  addUser(1, true);
  addUser(2, false);
  AdminWatcher watcher(1, engine());
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);
  EXPECT_TRUE(watcher.permission().isGranted());

  watcher.setRequesterUserId(2);
  EXPECT_EQ(watcher.requesterUserId(), 2);
  EXPECT_EQ(watcher.permission(), Permission::denied("not admin"));
  EXPECT_EQ(changed.count(), 1);

  watcher.setRequesterUserId(99);  // not in the local data: same denial, no signal
  EXPECT_EQ(watcher.permission(), Permission::denied("not admin"));
  EXPECT_EQ(changed.count(), 1);

  watcher.setRequesterUserId(1);
  EXPECT_TRUE(watcher.permission().isGranted());
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(PermissionWatcherTest, RoomModeratorReadsTheMembershipAndLogsAMissingOne) {
  addUser(1);
  addUser(2);
  addRoom(5);
  addMember(1, 5, true);
  addMember(2, 5, false);
  LogCapture log;
  EXPECT_TRUE(AdminWatcher(1, engine()).isRoomModerator(5));
  EXPECT_FALSE(AdminWatcher(2, engine()).isRoomModerator(5));
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 0);

  EXPECT_FALSE(AdminWatcher(1, engine()).isRoomModerator(6));
  EXPECT_TRUE(log.contains(QtCriticalMsg, EngineError::msgUserToRoomRelationNotFound(1, 6)));
}

}  // namespace
