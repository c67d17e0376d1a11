#include <QSignalSpy>

#include "PermissionFixture.h"
#include "engine/EngineError.h"
#include "engine/permission_watchers/RenameOrDeleteAttachmentPermissionWatcher.h"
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
  EXPECT_EQ(general.evaluations, 2);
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

TEST_F(PermissionWatcherTest, LooksAgainOnEveryEngineEvent) {
  ScriptedWatcher watcher(1, engine(), nullptr);
  QSignalSpy changed(&watcher, &PermissionWatcher::changed);
  const int before = watcher.evaluations;
  addUser(1);                                 // user created
  addRoom(5);
  addMember(1, 5);                            // membership created
  setBasicGlobal(globalSet(PermissionState::Granted));  // server property changed
  EXPECT_EQ(watcher.evaluations, before + 3);
  EXPECT_EQ(changed.count(), 0);

  watcher.next = Permission::granted();
  removeMember(1, 5);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(watcher.permission().isGranted());
}

TEST_F(PermissionWatcherTest, StopsListeningWhenDestroyed) {
  int evaluations = 0;
  auto* watcher = new ScriptedWatcher(1, engine(), nullptr);
  watcher->evaluationCounter = &evaluations;
  addUser(1);
  ASSERT_EQ(evaluations, 1);  // it listens while it lives
  delete watcher;
  addUser(2);  // must not reach the deleted watcher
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
