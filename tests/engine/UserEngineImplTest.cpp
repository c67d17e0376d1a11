/*
 * Checks how the user engine creates, updates and looks up users, and whom it names as the
 * audience for a user's events. The tests call the engine and then compare both the stored records
 * and the events the fixture has recorded, since a refused change must leave no trace in either.
 * Memberships come from the fixture's seedMembership(), because the room queries and the audience
 * depend on who shares a room.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "EngineFixture.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "model_types/UserSet.h"
#include "storage/UserDao.h"
#include "support/LogCapture.h"

class UserEngineImplTest : public EngineFixture {
 protected:
  UserEngine* engine() const { return m_engine->userEngine(); }
};

TEST_F(UserEngineImplTest, CreatingStoresTheRecordAsGivenAndAnnouncesIt) {
  const User ann = makeUser(1, "ann");
  engine()->createUser(ann);
  EXPECT_EQ(engine()->findUserByUserId(1), ann);
  EXPECT_EQ(eventTypes(), QList<EngineEventType::Value>{EngineEventType::UserCreated});
  // Asking for an id uses it up: the second call gives the next number although no user was
  // created in between.
  const qint64 nextUserId = engine()->nextUserId();
  EXPECT_EQ(engine()->nextUserId(), nextUserId + 1);
}

TEST_F(UserEngineImplTest, RefusedChangesLeaveDataAndEventsUntouched) {
  const User ann = makeUser(1, "ann");
  engine()->createUser(ann);
  // Drops the event of creating ann, so the checks for an empty list below see only what the
  // refused calls do.
  m_events.clear();
  struct Case {
    QString name;
    std::function<void()> call;
    QString log;
  };
  const QList<Case> cases = {
      {"create over a stored id", [&] { engine()->createUser(makeUser(1, "other")); }, "User already exists with userId= 1"},
      {"update of an unknown user", [&] { engine()->updateUser(makeUser(2, "bob")); }, "User not found by userId=2."},
      {"delete of an unknown user", [&] { engine()->deleteUserByUserId(2); }, "User not found by userId=2."},
  };
  // The cases share one engine and need no reset, because a refused call changes nothing. The
  // whole user list is compared, so both an overwritten ann and an added user would show.
  for (const Case& c : cases) {
    LogCapture log;
    c.call();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.log)) << c.name.toStdString() << ": " << log.messages().join('|').toStdString();
    EXPECT_EQ(engine()->allUsers().users(), QList<User>{ann}) << c.name.toStdString();
    EXPECT_TRUE(m_events.isEmpty()) << c.name.toStdString();
  }
}

TEST_F(UserEngineImplTest, UpdatingAnnouncesTheNewAndTheReplacedRecord) {
  const User ann = makeUser(1, "ann");
  engine()->createUser(ann);
  const User renamed(1, "anna", ann.passwordHash(), UserStatus::Suspended, true, ann.properties(), 1001, 9999);
  User announcedNew, announcedOld;
  m_onEvent = [&](const EngineEvent& event) {
    // The type decides which class the event has, so the cast below is valid only behind this
    // check.
    if (event.type() != EngineEventType::UserUpdated)
      return;
    const auto& updated = static_cast<const UserUpdatedEngineEvent&>(event);
    // Copied out of the event, so that both records can be compared after updateUser() has
    // returned.
    announcedNew = updated.user();
    announcedOld = updated.oldUser();
  };
  engine()->updateUser(renamed);
  EXPECT_EQ(engine()->findUserByUserId(1), renamed);
  EXPECT_EQ(announcedNew, renamed);
  EXPECT_EQ(announcedOld, ann);
  // The event carries both records, but its text shows nothing of them.
  EXPECT_EQ(m_events.last().text, "UserUpdatedEngineEvent[]");
}

TEST_F(UserEngineImplTest, AClientKeepsAUserMarkedForDeletion) {
  const User ann = makeUser(1, "ann");
  engine()->createUser(ann);
  const User marked(1, "ann", ann.passwordHash(), UserStatus::DeletionInProgress, false, ann.properties(), 1001, 3000);
  engine()->updateUser(marked);
  // Runs what is waiting in the event loop, so a deletion put off until then would have happened
  // before the checks.
  QCoreApplication::processEvents();
  EXPECT_EQ(engine()->findUserByUserId(1).status(), UserStatus::DeletionInProgress);
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::UserCreated, EngineEventType::UserUpdated}));
}

TEST_F(UserEngineImplTest, UsersAreFoundByExactNameAndByNormalisedEmailAddress) {
  engine()->createUser(makeUser(1, "ann", false, "ann@example.com"));
  engine()->createUser(makeUser(2, "bob"));
  engine()->createUser(makeUser(3, "Ann", false, " SHARED@example.com"));
  engine()->createUser(makeUser(4, "dan", false, "shared@EXAMPLE.com "));
  // Names must match in case too: "ann" and "Ann" are two users, and "ANN" finds neither. The id 0
  // stands for the empty user returned when nothing matches.
  const QList<QPair<QString, qint64>> byName = {{"ann", 1}, {"Ann", 3}, {"ANN", 0}, {"nobody", 0}};
  for (const auto& [name, userId] : byName)
    EXPECT_EQ(engine()->findUserByUserName(name).userId(), userId) << name.toStdString();
  // Blanks around the address and its case are ignored on both sides. Users 3 and 4 therefore
  // share one address, and the lookup answers with 3, the one with the lower id, which was also
  // created first.
  const QList<QPair<QString, qint64>> byAddress = {
      {"ann@example.com", 1}, {"  ANN@Example.COM\t", 1}, {"shared@example.com", 3}, {"other@example.com", 0},
      // bob has no address: an empty one must not find him.
      {"", 0}, {"   ", 0}};
  for (const auto& [address, userId] : byAddress)
    EXPECT_EQ(engine()->findUserByEmailAddress(address).userId(), userId) << address.toStdString();
}

TEST_F(UserEngineImplTest, RoomQueriesAndWhoHearsOfAUser) {
  engine()->createUser(makeUser(1, "admin", true));
  engine()->createUser(makeUser(2, "ann"));
  engine()->createUser(makeUser(3, "bob"));
  engine()->createUser(makeUser(4, "cid"));
  engine()->createUser(makeUser(5, "loner"));
  seedMembership(2, 10);
  seedMembership(3, 10);
  seedMembership(3, 11);
  seedMembership(4, 11);

  EXPECT_EQ(engine()->userIdsByRoomId(10), (FlatSet<qint64>{2, 3}));
  EXPECT_EQ(engine()->usersByRoomId(11).userIds(), (FlatSet<qint64>{3, 4}));
  EXPECT_TRUE(engine()->usersByRoomId(12).isEmpty());
  // An id without a user, here 99, is left out of the result and is no error.
  EXPECT_EQ(engine()->usersByUserIds({1, 4, 99}).userIds(), (FlatSet<qint64>{1, 4}));

  // The set holds the admin and the members of the user's rooms. The user is in it only as a
  // member of such a room, so loner, who has none, gives {1} without 5. Bob is in both rooms and
  // reaches 2 and 4, while those two don't hear of each other.
  const QList<QPair<qint64, FlatSet<qint64>>> toNotify = {
      {5, {1}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4}}, {4, {1, 3, 4}}};
  for (const auto& [userId, expected] : toNotify)
    EXPECT_EQ(engine()->usersToNotifyAboutUserEvent(userId), expected) << userId;
}
