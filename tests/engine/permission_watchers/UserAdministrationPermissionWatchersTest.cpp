/*
 * Checks what permission watchers answer about administering users, and when they announce a new
 * answer. A small world of users with chosen roles, states and rights is seeded into an engine
 * before each test. Three tests then pass tables of label, query and expected permission to the
 * fixture, while the last keeps a watcher alive and changes the world under it. The numbers in the
 * queries are ids of seeded users, so altering one seeded user can shift expectations in several
 * tests.
 */
#include <QSignalSpy>

#include "PermissionFixture.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "engine/permission_watchers/CanRenewWebApiAccessTokenPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher.h"
#include "engine/permission_watchers/ForceUserToChangeItsPasswordPermissionWatcher.h"
#include "engine/permission_watchers/SetUserAdminRolePermissionWatcher.h"
#include "engine/permission_watchers/SetUserPasswordPermissionWatcher.h"
#include "engine/permission_watchers/SetUserStatusPermissionWatcher.h"
#include "engine/permission_watchers/UpdateUserProfilePermissionWatcher.h"

// The basic global set denies everything. 1 is an active administrator, 2 a suspended one;
// 3 holds the right to see details, change his password and renew his token personally; 4 holds
// nothing of his own; 5 must change his password; 6 is suspended; 7 is being deleted; 8 holds the
// token right but not the password right; 99 is nobody.
class UserAdministrationPermissionWatchersTest : public PermissionFixture {
 protected:
  // The base class sets up first, because seeding writes through the engine. Tests that only ask
  // questions can rely on the world being complete when their body starts.
  void SetUp() override {
    PermissionFixture::SetUp();
    seedWorld();
  }

  // Kept apart from SetUp() because the announcement test opens an engine for each of its cases
  // and has to fill it with the same world again.
  void seedWorld() {
    // With everything denied at the base, a grant in the tables must come from the admin role,
    // from a personal right or from a rule about oneself. A granted base would hide which of them
    // was at work.
    setBasicGlobal(globalSet(PermissionState::Denied));
    addUser(1, true);
    // Still carries the admin flag, so the rows that ask as user 2 show that the role counts only
    // while its holder is active.
    addUser(2, true, UserStatus::Suspended);
    // The rights not listed stay Inherited and fall back to the basic denial. The three grants
    // concern what user 3 does himself or sees of others; they don't let him set another user's
    // password or renew another's token.
    addUser(3, false, UserStatus::Active,
            globalSet(PermissionState::Inherited,
                      {{GlobalKey::CanSeeOtherUsersPropertiesPersonalDetails, PermissionState::Granted},
                       {GlobalKey::CanChangePassword, PermissionState::Granted},
                       {GlobalKey::CanRenewWebApiAccessToken, PermissionState::Granted}}));
    addUser(4);
    // The flag that forces a password change lives in the user's properties, so a ready-made user
    // serves as a pattern: its properties are copied, the flag is set in the copy, and a second
    // User with the same name and status is built around it. User 5 has no password right of his
    // own, which leaves the flag as the only ground for his grant.
    User forced = makeUser(5, false, UserStatus::Active, GlobalPermissions());
    UserProperties properties = forced.properties();
    properties.setIsUserForcedToChangeItsPassword(true);
    engine()->userEngine()->createUser(User(5, forced.userName(), QString(), forced.status(), false, properties, 1, 1));
    addUser(6, false, UserStatus::Suspended);
    addUser(7, false, UserStatus::DeletionInProgress);
    // Differs from user 3 in lacking the password right. Renewing one's own token is granted to 3
    // and refused to 8, which pins down that both rights are needed.
    addUser(8, false, UserStatus::Active,
            globalSet(PermissionState::Inherited, {{GlobalKey::CanRenewWebApiAccessToken, PermissionState::Granted}}));
  }

  static Permission denied(const QString& reason = QString()) { return Permission::denied(reason); }
  static Permission granted() { return Permission::granted(); }
};

// A requester who doesn't exist gets the same refusal for an admin action as an ordinary user. For
// the details of a single user, equal ids are enough: 4 may see his own in spite of the basic
// denial, and 99 is granted his although no such user was seeded.
TEST_F(UserAdministrationPermissionWatchersTest, AdminAndPersonalDetails) {
  const Permission adminRequired = denied("Admin rights required");
  // The queries are lambdas, so a watcher is made only when its row is run. They capture by
  // reference and must not be kept beyond this test.
  expectAnswers({
      {"admin action: active admin", [&] { return answerOf<AdminActionPermissionWatcher>(1); }, granted()},
      {"admin action: suspended admin", [&] { return answerOf<AdminActionPermissionWatcher>(2); }, adminRequired},
      {"admin action: user", [&] { return answerOf<AdminActionPermissionWatcher>(4); }, adminRequired},
      {"admin action: nobody", [&] { return answerOf<AdminActionPermissionWatcher>(99); }, adminRequired},
      {"all details: admin", [&] { return answerOf<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>(1); },
       granted()},
      {"all details: personal right",
       [&] { return answerOf<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>(3); }, granted()},
      {"all details: basic denial",
       [&] { return answerOf<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>(4); }, denied()},
      {"all details: suspended admin",
       [&] { return answerOf<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>(2); }, denied()},
      {"all details: nobody", [&] { return answerOf<CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher>(99); },
       denied()},
      // Requester first, target second.
      {"details: oneself", [&] { return answerOf<CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher>(4, 4); },
       granted()},
      {"details: nobody about himself",
       [&] { return answerOf<CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher>(99, 99); }, granted()},
      {"details: admin", [&] { return answerOf<CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher>(1, 4); },
       granted()},
      {"details: personal right",
       [&] { return answerOf<CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher>(3, 4); }, granted()},
      {"details: no right", [&] { return answerOf<CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher>(4, 3); },
       denied()},
  });
}

// The ids stand the other way round from the details watchers above: (4, 1) means that 1 asks
// about 4. Swapping them would often still compile and run, but would test another rule.
TEST_F(UserAdministrationPermissionWatchersTest, TokensAndPasswords) {
  // Acting on another user takes an active administrator in each of the three groups; a personal
  // right reaches only its holder. An administrator can't force himself to change his password.
  // One's own password needs either the right, as with 3, or the forced flag, as with 5. Unlike
  // the details above, equal ids don't help a user who doesn't exist: 99 is refused.
  expectAnswers({
      // Target first, requester second.
      {"token: admin for another", [&] { return answerOf<CanRenewWebApiAccessTokenPermissionWatcher>(4, 1); },
       granted()},
      {"token: own, with the right", [&] { return answerOf<CanRenewWebApiAccessTokenPermissionWatcher>(3, 3); },
       granted()},
      {"token: own, without it", [&] { return answerOf<CanRenewWebApiAccessTokenPermissionWatcher>(4, 4); }, denied()},
      {"token: own, without the password right",
       [&] { return answerOf<CanRenewWebApiAccessTokenPermissionWatcher>(8, 8); }, denied()},
      {"token: another's, with the right", [&] { return answerOf<CanRenewWebApiAccessTokenPermissionWatcher>(4, 3); },
       denied()},
      {"force: admin for another", [&] { return answerOf<ForceUserToChangeItsPasswordPermissionWatcher>(4, 1); },
       granted()},
      {"force: admin for himself", [&] { return answerOf<ForceUserToChangeItsPasswordPermissionWatcher>(1, 1); },
       denied()},
      {"force: suspended admin", [&] { return answerOf<ForceUserToChangeItsPasswordPermissionWatcher>(4, 2); },
       denied()},
      {"force: user", [&] { return answerOf<ForceUserToChangeItsPasswordPermissionWatcher>(4, 3); }, denied()},
      {"password: admin for another", [&] { return answerOf<SetUserPasswordPermissionWatcher>(4, 1); }, granted()},
      {"password: own, forced without the right", [&] { return answerOf<SetUserPasswordPermissionWatcher>(5, 5); },
       granted()},
      {"password: own, with the right", [&] { return answerOf<SetUserPasswordPermissionWatcher>(3, 3); }, granted()},
      {"password: own, without it", [&] { return answerOf<SetUserPasswordPermissionWatcher>(4, 4); }, denied()},
      {"password: another's, with the right", [&] { return answerOf<SetUserPasswordPermissionWatcher>(4, 3); },
       denied()},
      {"password: nobody's own", [&] { return answerOf<SetUserPasswordPermissionWatcher>(99, 99); }, denied()},
  });
}

// The role watcher takes target, requester and the wished admin flag. The status watcher takes
// target, the statuses he may have now, the status he is to get, and the requester last.
TEST_F(UserAdministrationPermissionWatchersTest, AdminRoleStatusAndProfile) {
  // These lists say which current status a request accepts, not which one it sets. Resuming 4 with
  // the list of Suspended fails because he is Active, before the wished status matters.
  const QList<UserStatus> active = {UserStatus::Active};
  const QList<UserStatus> suspended = {UserStatus::Suspended};
  // Deletion may start from either state, so this list has two entries; user 6, who is suspended,
  // matches the second.
  const QList<UserStatus> deletable = {UserStatus::Active, UserStatus::Suspended};
  const QList<UserStatus> beingDeleted = {UserStatus::DeletionInProgress};
  // The text contains the id, so it fits only rows whose target is 99. An administrator asks in
  // each of them, which keeps a missing target apart from a requester without rights.
  const Permission notFound = denied("User not found by userId=99.");
  // Being in the accepted list isn't enough for a status change: 6 is Suspended and the list
  // allows that, yet going from Suspended to Suspended is refused as a transition. For profiles, a
  // running deletion outweighs both the admin role and ownership, so 7 is closed to 1 and to
  // himself alike.
  expectAnswers({
      {"role: user asks", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(4, 3, true); }, denied()},
      {"role: suspended admin asks", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(4, 2, true); }, denied()},
      {"role: for himself", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(1, 1, false); },
       denied("You can't enable or disable the admin role for yourself.")},
      {"role: nobody", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(99, 1, true); }, notFound},
      {"role: already admin", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(2, 1, true); },
       denied("The user already is  admin")},
      {"role: already not admin", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(4, 1, false); },
       denied("The user already is not admin")},
      {"role: give", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(4, 1, true); }, granted()},
      {"role: take", [&] { return answerOf<SetUserAdminRolePermissionWatcher>(2, 1, false); }, granted()},

      {"status: suspend", [&] { return answerOf<SetUserStatusPermissionWatcher>(4, active, UserStatus::Suspended, 1); },
       granted()},
      {"status: resume", [&] { return answerOf<SetUserStatusPermissionWatcher>(6, suspended, UserStatus::Active, 1); },
       granted()},
      {"status: delete",
       [&] { return answerOf<SetUserStatusPermissionWatcher>(6, deletable, UserStatus::DeletionInProgress, 1); },
       granted()},
      {"status: cancel deletion",
       [&] { return answerOf<SetUserStatusPermissionWatcher>(7, beingDeleted, UserStatus::Suspended, 1); }, granted()},
      {"status: resume an active user",
       [&] { return answerOf<SetUserStatusPermissionWatcher>(4, suspended, UserStatus::Active, 1); },
       denied("Wrong current UserStatus: Active")},
      {"status: to the same state",
       [&] { return answerOf<SetUserStatusPermissionWatcher>(6, suspended, UserStatus::Suspended, 1); },
       denied("Wrong user status transition for user user6: from Suspended to Suspended")},
      {"status: himself", [&] { return answerOf<SetUserStatusPermissionWatcher>(1, active, UserStatus::Suspended, 1); },
       denied("You can't set user status for yourself.")},
      {"status: nobody", [&] { return answerOf<SetUserStatusPermissionWatcher>(99, active, UserStatus::Suspended, 1); },
       notFound},
      {"status: user asks",
       [&] { return answerOf<SetUserStatusPermissionWatcher>(4, active, UserStatus::Suspended, 3); }, denied()},
      {"status: suspended admin asks",
       [&] { return answerOf<SetUserStatusPermissionWatcher>(4, active, UserStatus::Suspended, 2); }, denied()},

      {"profile: nobody", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(99, 1); }, notFound},
      {"profile: being deleted, admin asks", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(7, 1); },
       denied("User deletion is in progress.")},
      {"profile: being deleted, own", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(7, 7); },
       denied("User deletion is in progress.")},
      {"profile: own", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(4, 4); }, granted()},
      {"profile: admin", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(4, 1); }, granted()},
      {"profile: another user", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(4, 3); }, denied()},
      {"profile: suspended admin", [&] { return answerOf<UpdateUserProfilePermissionWatcher>(4, 2); }, denied()},
  });
}

// Each watcher stays silent while an event leaves its answer alone and announces the event that
// changes it, once, with the new answer kept.
TEST_F(UserAdministrationPermissionWatchersTest, AnnounceTheEventsThatChangeTheAnswer) {
  // Holds recipes rather than finished watchers: engine() is evaluated when make runs, so each
  // watcher is tied to the engine opened for its own case.
  struct Case {
    const char* label;
    // Hands over a raw pointer that the caller owns; the loop below puts it into a unique_ptr at
    // once.
    std::function<PermissionWatcher*()> make;
    std::function<void()> change;
    Permission after;
  };
  // The seeded world must give each watcher an answer that differs from the one in after, or there
  // would be nothing to announce. Making 4 an administrator, for example, turns his admin action
  // from refused to granted, but turns giving him the role from granted to refused.
  const QList<Case> cases = {
      {"admin action: made admin", [&] { return new AdminActionPermissionWatcher(4, engine(), nullptr); },
       [&] { updateUser(4, true, UserStatus::Active); }, granted()},
      {"admin action: admin suspended", [&] { return new AdminActionPermissionWatcher(1, engine(), nullptr); },
       [&] { updateUser(1, true, UserStatus::Suspended); }, denied("Admin rights required")},
      {"all details: basic grant",
       [&] { return new CanSeeOtherUsersPropertiesPersonalDetailsPermissionWatcher(4, engine(), nullptr); },
       [&] { setBasicGlobal(globalSet(PermissionState::Granted)); }, granted()},
      {"role: target made admin", [&] { return new SetUserAdminRolePermissionWatcher(4, 1, true, engine(), nullptr); },
       [&] { updateUser(4, true, UserStatus::Active); }, denied("The user already is  admin")},
      {"status: target suspended",
       [&] {
         // User 4 starts as Active, which the list accepts, so suspending him is granted at first.
         // Once he is suspended, his status is no longer in the list.
         return new SetUserStatusPermissionWatcher(4, {UserStatus::Active}, UserStatus::Suspended, 1, engine(),
                                                   nullptr);
       },
       [&] { updateUser(4, false, UserStatus::Suspended); }, denied("Wrong current UserStatus: Suspended")},
      {"profile: deletion starts", [&] { return new UpdateUserProfilePermissionWatcher(4, 4, engine(), nullptr); },
       [&] { updateUser(4, false, UserStatus::DeletionInProgress); }, denied("User deletion is in progress.")},
      {"password: personal grant", [&] { return new SetUserPasswordPermissionWatcher(4, 4, engine(), nullptr); },
       [&] {
         // Admin flag and status are passed as they already were, so the personal right alone
         // moves the answer.
         updateUser(4, false, UserStatus::Active,
                    globalSet(PermissionState::Inherited, {{GlobalKey::CanChangePassword, PermissionState::Granted}}));
       },
       granted()},
  };
  // Cases must not see each other's changes: the first makes 4 an administrator, while the role
  // case needs him to be an ordinary user again.
  for (const Case& c : cases) {
    openEngine();
    // Seeding comes before the watcher and its spy exist, so its events are not counted.
    seedWorld();
    std::unique_ptr<PermissionWatcher> watcher(c.make());
    QSignalSpy changed(watcher.get(), &PermissionWatcher::changed);
    // Neither event bears on a case: no watcher here asks about user 20, and the answers rest on
    // roles, statuses and global rights, not on those of public rooms.
    addUser(20);
    setBasicPublicRoom(roomSet(PermissionState::Granted));
    nextTurn();
    EXPECT_EQ(changed.size(), 0) << c.label;
    c.change();
    nextTurn();
    // The spy counts from its creation, so this total also covers the quiet phase: one needless
    // signal there plus the right one would make two.
    EXPECT_EQ(changed.size(), 1) << c.label;
    // Asks the watcher that lived through the change; a new one would show only that the answer
    // can be worked out afresh.
    EXPECT_EQ(watcher->permission(), c.after) << c.label;
  }
}
