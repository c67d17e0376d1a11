// The membership actions against the protocol peer: my pin, archive and mute switches, what a
// requester of each role is offered for each member, a moderator removing a user and granting the
// role, the participants window adding a user, and names with markup in every box.
#include "RoomActionsTestSupport.h"
#include "engine/UserToRoomRelationEngine.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetRoomArchivedRequest.h"
#include "protocol/SetRoomNotificationsMutedRequest.h"
#include "protocol/SetRoomPinnedRequest.h"
#include "support/Screenshot.h"
#include "views/user_to_room_actions/UserToRoomActions.h"
#include "views/user_to_room_actions/impl/MembershipActions.h"

namespace room_actions_test {

using message_actions_test::openBoxes;
using message_actions_test::questionOf;
using user_to_room_actions_impl::AddRemovePublicRoomUsersWidget;
using view_util_test::nextTurns;

namespace membership_actions_test {

// The flag of the peer's membership as the action's table names it.
UserToRoomRelationProperties peerMembership(ProtocolPeer& peer, qint64 userId, qint64 roomId) {
  // The flags come out of the peer's own store, so a check through this helper shows that a change
  // reached the server side, whatever the client believes. Its counterpart for the client's copy
  // is localMembership() in the fixture.
  return peer.store().membership(userId, roomId).properties();
}

}  // namespace membership_actions_test

namespace mat = membership_actions_test;

// Tests that create membership actions for a user and a room, let them run against the peer, and
// then compare two copies of the same membership: the peer's through mat::peerMembership() and the
// client's through localMembership(). A check on one copy alone would miss a change that never
// left the client, or one that never came back to it.
class MembershipActionsPeerTest : public RoomActionsPeerFixture {
 protected:
  // The context is read again on each call instead of being kept, so a test that logs in several
  // times gets the factory that belongs to the present context().
  UserToRoomActions* factory() const { return UserToRoomActions::instance(context()); }
  UserToRoomRelationProperties localMembership(qint64 userId, qint64 roomId) const {
    // This is the client's copy, which learns of a change later than the peer does. After a
    // trigger it therefore has to be read inside waitUntil(), or after some other wait that
    // implies the update.
    return engine()->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId).properties();
  }
};

TEST_F(MembershipActionsPeerTest, OneFactoryPerContextAndANewActionPerCall) {
  loginAs(QStringLiteral("alice"));
  EXPECT_EQ(UserToRoomActions::instance(context()), factory());
  EXPECT_EQ(factory()->parent(), context());
  // The same room and owner still give two distinct objects, unlike the factory itself, so a
  // caller has to hold on to the action it was given and must not look it up by calling again.
  EXPECT_NE(factory()->createToggleRoomPinnedAction(kTeamRoom, &owner),
            factory()->createToggleRoomPinnedAction(kTeamRoom, &owner));
  // A private room still gets an action; its permission hides it.
  QAction* addRemove = factory()->createAddRemovePublicRoomUsersAction(kPrivateAliceBob, &owner);
  // Whether an action is offered is read after a few turns here and throughout these tests, not
  // straight after creation.
  nextTurns();
  EXPECT_FALSE(isOffered(addRemove));
}

TEST_F(MembershipActionsPeerTest, MySwitchesChangeOnlyMyMembershipAndTheEntryFollows) {
  loginAs(QStringLiteral("alice"));
  struct Row {
    const char* name;
    std::function<QAction*(qint64, QObject*)> create;
    QString off;
    QString on;
    std::function<bool(const UserToRoomRelationProperties&)> flag;
  };
  // One row per switch, so that all three go through identical steps. The flag reader of each row
  // works on the peer's and on the local properties alike, which keeps both checks on the same
  // property.
  const Row rows[] = {
      {"pin", [&](qint64 r, QObject* p) { return factory()->createToggleRoomPinnedAction(r, p); },
       QStringLiteral("Pin Room"), QStringLiteral("Unpin Room"),
       [](const UserToRoomRelationProperties& p) { return p.isPinned(); }},
      {"archive", [&](qint64 r, QObject* p) { return factory()->createToggleRoomArchivedAction(r, p); },
       QStringLiteral("Archive Room"), QStringLiteral("Unarchive Room"),
       [](const UserToRoomRelationProperties& p) { return p.isArchived(); }},
      {"mute", [&](qint64 r, QObject* p) { return factory()->createToggleRoomNotificationsAction(r, p); },
       QStringLiteral("Mute Notifications"), QStringLiteral("Unmute Notifications"),
       [](const UserToRoomRelationProperties& p) { return p.isNotificationsMuted(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The factory hands out a QAction pointer, but request() belongs to InteractiveAction. The
    // cast is unchecked, so a toggle created as some other class would make the calls below
    // undefined instead of failing the test.
    auto* action = static_cast<InteractiveAction*>(row.create(kTeamRoom, &owner));
    nextTurns();
    ASSERT_TRUE(isOffered(action));
    EXPECT_EQ(action->text(), row.off);
    // Drawn at a fixed size and scale so that the image can be compared by its pixels with the one
    // taken after the switch.
    const QImage offIcon = MAction::createIconImage(action, QSize(16, 16), 1.0);
    // The prepared request is the same until the next refresh.
    const int prepared = action->request()->requestId();
    EXPECT_EQ(action->request()->requestId(), prepared);
    action->trigger();
    // The text is the signal for everything below it: the flags are read without further waiting,
    // which relies on the peer and the local copy both having changed by the time the new text
    // appears.
    ASSERT_TRUE(waitUntil([&] { return action->text() == row.on; }));
    EXPECT_TRUE(row.flag(mat::peerMembership(*peer, kAlice, kTeamRoom)));
    EXPECT_TRUE(row.flag(localMembership(kAlice, kTeamRoom)));
    // Bob in the same room and alice in another room pin the change to one pair of user and room.
    // A request that mixed up either id would show in one of these two checks.
    EXPECT_FALSE(row.flag(mat::peerMembership(*peer, kBob, kTeamRoom)));
    EXPECT_FALSE(row.flag(mat::peerMembership(*peer, kAlice, kPrivateAliceBob)));
    EXPECT_NE(MAction::createIconImage(action, QSize(16, 16), 1.0), offIcon);
    // After the switch a new request has been prepared. With the old id the second trigger would
    // repeat a request that was already answered.
    EXPECT_NE(action->request()->requestId(), prepared);
    // Turned back.
    action->trigger();
    // Turning the switch back runs the opposite direction through the same action object, and it
    // leaves the membership as the next row expects to find it.
    ASSERT_TRUE(waitUntil([&] { return action->text() == row.off; }));
    EXPECT_FALSE(row.flag(mat::peerMembership(*peer, kAlice, kTeamRoom)));
  }
}

// Each row gives a requester, a target and the three expected answers. The room's data stays the
// same throughout, so differences between rows come from who asks and about whom.
TEST_F(MembershipActionsPeerTest, EachRequesterIsOfferedTheModeratorAndRemovalActionsThatApply) {
  // In the team room carol is the only moderator; dave administers without moderating.
  struct Row {
    const char* requester;
    qint64 target;
    bool enable;
    bool disable;
    bool remove;
    QString removeText;
  };
  const QString leave = QStringLiteral("Leave this Chat Room");
  const QString removeOther = QStringLiteral("Remove User from Chat Room");
  // Enabling and disabling are not opposites: for carol about herself both are false, because she
  // already has the role and cannot give up the last one. Dave about himself gets true, false,
  // true: he may take the role, has none to lose, and may leave. Dave about carol gets false three
  // times, so the last moderator is protected from an administrator too.
  const Row rows[] = {
      {"carol", kErin, true, false, true, removeOther},
      // The last moderator can neither be demoted nor leave.
      {"carol", kCarol, false, false, false, leave},
      {"alice", kErin, false, false, false, removeOther},
      {"alice", kAlice, false, false, true, leave},
      {"dave", kDave, true, false, true, leave},
      {"dave", kCarol, false, false, false, removeOther},
      {"dave", kErin, true, false, true, removeOther},
  };
  // The rows are grouped by requester, so seven rows need three logins. A new row belongs next to
  // the others of its requester, or it costs one more login.
  QString loggedIn;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.requester) + " about user " + std::to_string(row.target));
    if (loggedIn != QLatin1String(row.requester)) {
      loginAs(QLatin1String(row.requester));
      loggedIn = QLatin1String(row.requester);
    }
    QAction* enable = factory()->createEnablePublicRoomModeratorAction(row.target, kTeamRoom, &owner);
    QAction* disable = factory()->createDisablePublicRoomModeratorAction(row.target, kTeamRoom, &owner);
    QAction* remove = factory()->createRemoveUserFromPublicRoomAction(row.target, kTeamRoom, &owner);
    nextTurns();
    EXPECT_EQ(isOffered(enable), row.enable);
    EXPECT_EQ(isOffered(disable), row.disable);
    EXPECT_EQ(isOffered(remove), row.remove);
    // The wording depends on whether the target is the requester, not on whether the action is
    // offered: for carol about herself the text is the one for leaving although the action is
    // hidden.
    EXPECT_EQ(remove->text(), row.removeText);
  }
}

TEST_F(MembershipActionsPeerTest, LeavingFollowsTheRoomsSelfRemovalSwitch) {
  // The switch is changed before the login, so the client's first copy of the room already carries
  // it and no announcement is needed. The test of the options dialog changes a room while a client
  // is connected and has to announce it.
  Room team = peer->store().room(kTeamRoom);
  RoomProperties properties = team.properties();
  properties.setCanUserSelfRemoveFromThisRoom(false);
  // The replacement keeps the other fields and is one millisecond newer than the room it replaces.
  peer->store().putRoom(Room(kTeamRoom, team.roomType(), team.roomName(), properties, team.createdUtcMillis(),
                             team.lastModifiedUtcMillis() + 1));
  loginAs(QStringLiteral("alice"));
  QAction* leave = factory()->createRemoveUserFromPublicRoomAction(kAlice, kTeamRoom, &owner);
  nextTurns();
  // In the table of the test above alice may leave this same room, so the property changed here is
  // what makes the difference.
  EXPECT_FALSE(isOffered(leave));
}

TEST_F(MembershipActionsPeerTest, AMemberLeavesAfterTickingThePreConfirmation) {
  loginAs(QStringLiteral("alice"));
  QAction* leave = factory()->createRemoveUserFromPublicRoomAction(kAlice, kTeamRoom, &owner);
  nextTurns();
  ASSERT_TRUE(isOffered(leave));
  leave->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  InteractiveConfirmationBox* box = openBoxes().first();
  EXPECT_TRUE(message_actions_test::showsText(box, QStringLiteral("Leave this Chat Room Confirmation")));
  EXPECT_TRUE(questionOf(box).contains(QStringLiteral("<b>Team</b>")));
  // Leaving needs the tick first: the button is disabled when the box opens, and the check box is
  // what enables it.
  EXPECT_FALSE(box->yesAction()->isEnabled());
  // Ticked by hand to see the button react. Elsewhere a box whose button is still disabled goes
  // straight to confirm().
  box->body()->preConfirmationCheckBox()->setChecked(true);
  EXPECT_TRUE(box->yesAction()->isEnabled());
  confirm(box);
  // The local copy is awaited first, and the peer is then read directly, since the client learns
  // of the removal from the server.
  ASSERT_TRUE(waitUntil([&] { return !isMemberLocally(kAlice, kTeamRoom); }));
  EXPECT_FALSE(peer->store().isMember(kAlice, kTeamRoom));
  EXPECT_TRUE(peer->store().isMember(kBob, kTeamRoom));
}

TEST_F(MembershipActionsPeerTest, AModeratorRemovesAUserGrantsTheRoleAndMayThenLeave) {
  loginAs(QStringLiteral("carol"));
  // All four actions are created before anything changes and are kept to the end, so the test also
  // shows that existing actions follow the memberships without being created anew.
  QAction* leave = factory()->createRemoveUserFromPublicRoomAction(kCarol, kTeamRoom, &owner);
  QAction* removeErin = factory()->createRemoveUserFromPublicRoomAction(kErin, kTeamRoom, &owner);
  QAction* promoteDave = factory()->createEnablePublicRoomModeratorAction(kDave, kTeamRoom, &owner);
  QAction* demoteDave = factory()->createDisablePublicRoomModeratorAction(kDave, kTeamRoom, &owner);
  nextTurns();
  ASSERT_FALSE(isOffered(leave));

  removeErin->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  InteractiveConfirmationBox* box = openBoxes().first();
  // Removal is marked destructive and starts with a disabled button. The promotion further down is
  // neither, so its box can be confirmed at once.
  EXPECT_TRUE(box->yesAction()->isDestructive());
  EXPECT_FALSE(box->yesAction()->isEnabled());
  EXPECT_EQ(questionOf(box), QStringLiteral("User <b>erin</b> will be removed from the Chat Room <b>Team</b>."
                                            "<br/><br/>Are you sure?"));
  writeScreenshot(stack->mainWindow(), QStringLiteral("remove-user-box"));
  confirm(box);
  ASSERT_TRUE(waitUntil([&] { return !isMemberLocally(kErin, kTeamRoom); }));
  EXPECT_FALSE(peer->store().isMember(kErin, kTeamRoom));
  // With erin gone there is no membership left to remove, and the action that did the work has to
  // hide itself.
  EXPECT_TRUE(waitUntil([&] { return !removeErin->isVisible(); }));

  ASSERT_TRUE(isOffered(promoteDave));
  promoteDave->trigger();
  nextTurns();
  // The box about erin must have closed by now. If it were still open, first() could return it,
  // and the check for a button that is not destructive would fail.
  box = openBoxes().first();
  EXPECT_FALSE(box->yesAction()->isDestructive());
  EXPECT_TRUE(box->yesAction()->isEnabled());
  confirm(box);
  ASSERT_TRUE(waitUntil([&] { return localMembership(kDave, kTeamRoom).isModerator(); }));
  // The watchers swap the two role actions, and carol is no longer the last moderator.
  EXPECT_TRUE(waitUntil([&] { return isOffered(demoteDave) && !isOffered(promoteDave) && isOffered(leave); }));
}

TEST_F(MembershipActionsPeerTest, ParticipantsWindowOffersAddToStrangersAndRemoveToMembers) {
  loginAs(QStringLiteral("carol"));
  QAction* open = factory()->createAddRemovePublicRoomUsersAction(kTeamRoom, &owner);
  nextTurns();
  ASSERT_TRUE(isOffered(open));
  EXPECT_EQ(open->text(), QStringLiteral("Add / Remove Users"));
  open->trigger();
  // Triggered twice on purpose: the second trigger has to find the window that the first one
  // opened, so one window is expected below.
  open->trigger();
  nextTurns();
  ASSERT_EQ(openWidgets<AddRemovePublicRoomUsersWidget>().size(), 1);
  AddRemovePublicRoomUsersWidget* window = openWidgets<AddRemovePublicRoomUsersWidget>().first();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Team - Add / Remove Group Chat Participants"));
  // Another room has a window of its own.
  factory()->createAddRemovePublicRoomUsersAction(kDesignReview, &owner)->trigger();
  nextTurns();
  EXPECT_EQ(openWidgets<AddRemovePublicRoomUsersWidget>().size(), 2);

  // The rows as the window's search lists them; each search rebuilds the rows and their actions.
  const QList<QAction*> erin = message_actions_test::foundUserRowActions(window, QStringLiteral("erin"), kErin);
  // The row holds three actions in a fixed order: add, remove, profile. The size is asserted
  // before at() is used, as an index out of range is an error of the program and not a test
  // failure.
  ASSERT_EQ(erin.size(), 3);
  nextTurns();
  EXPECT_FALSE(isOffered(erin.at(0)));
  EXPECT_TRUE(isOffered(erin.at(1)));
  // Erin's actions must not be touched after this search, since the rows they belonged to have
  // been replaced. Only frank's are used from here on.
  const QList<QAction*> frank = message_actions_test::foundUserRowActions(window, QStringLiteral("frank"), kFrank);
  ASSERT_EQ(frank.size(), 3);
  nextTurns();
  EXPECT_EQ(frank.at(0)->text(), QStringLiteral("Add"));
  EXPECT_EQ(frank.at(1)->text(), QStringLiteral("Remove"));
  // Add and remove exclude each other by membership: erin is in the room and has the second, frank
  // is not and has the first.
  EXPECT_TRUE(isOffered(frank.at(0)));
  EXPECT_FALSE(isOffered(frank.at(1)));
  EXPECT_TRUE(isOffered(frank.at(2)));  // the profile

  frank.at(0)->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  InteractiveConfirmationBox* box = openBoxes().first();
  // Frank's name itself contains the marker %2. If the name were put in first and the room in a
  // second pass over the result, that marker would turn into Team as well, so the literal %2 here
  // shows that inserted text is not searched again.
  EXPECT_EQ(questionOf(box), QStringLiteral("<b>F&lt;r&gt;&amp;%2</b> will be added to the group chat <b>Team</b>."
                                            "<br/><br/>Are you sure?"));
  confirm(box);
  ASSERT_TRUE(waitUntil([&] { return isMemberLocally(kFrank, kTeamRoom); }));
  EXPECT_TRUE(peer->store().isMember(kFrank, kTeamRoom));
  // The same two objects swap places with no new search, so the row's actions watch the membership
  // themselves.
  EXPECT_TRUE(waitUntil([&] { return !isOffered(frank.at(0)) && isOffered(frank.at(1)); }));

  // "Remove" asks under its own name and takes the user out again.
  frank.at(1)->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  box = openBoxes().first();
  // The heading is the short name of the row's action, not the longer text that the removal action
  // has elsewhere.
  EXPECT_TRUE(message_actions_test::showsText(box, QStringLiteral("Remove")));
  EXPECT_TRUE(box->yesAction()->isDestructive());
  confirm(box);
  ASSERT_TRUE(waitUntil([&] { return !isMemberLocally(kFrank, kTeamRoom); }));
  EXPECT_FALSE(peer->store().isMember(kFrank, kTeamRoom));
  // The membership has gone there and back, and the row offers what it offered at the start.
  EXPECT_TRUE(waitUntil([&] { return isOffered(frank.at(0)) && !isOffered(frank.at(1)); }));
}

// Whoever may join the room by himself is offered "Add" for others too; the window itself stays
// the moderators' (and the administrators' who are members).
TEST_F(MembershipActionsPeerTest, ParticipantsWindowOffersAddToWhoeverMayJoinTheRoomByHimself) {
  // Changed before the login, as in the test of self-removal, so that alice's first copy of the
  // room is already open to joining.
  Room review = peer->store().room(kDesignReview);
  RoomProperties properties = review.properties();
  properties.setCanUserSelfAddToThisRoom(true);
  peer->store().putRoom(Room(kDesignReview, review.roomType(), review.roomName(), properties,
                             review.createdUtcMillis(), review.lastModifiedUtcMillis() + 1));
  loginAs(QStringLiteral("alice"));
  struct Row {
    qint64 roomId;
    bool add;
  };
  // Alice is a plain member of both.
  const Row rows[] = {
      {kTeamRoom, false},     // closed to joining
      {kDesignReview, true},  // open to it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.roomId);
    QAction* open = factory()->createAddRemovePublicRoomUsersAction(row.roomId, &owner);
    // Built directly, because the action that opens this window is not offered to alice, as
    // checked below. The test is about the rows inside it.
    auto* window = new AddRemovePublicRoomUsersWidget(row.roomId, context());
    const QList<QAction*> frank = message_actions_test::foundUserRowActions(window, QStringLiteral("frank"), kFrank);
    ASSERT_EQ(frank.size(), 3);
    nextTurns();
    EXPECT_FALSE(isOffered(open));
    EXPECT_EQ(frank.at(0)->text(), QStringLiteral("Add"));
    EXPECT_EQ(isOffered(frank.at(0)), row.add);
    // Frank belongs to neither room yet, so there is nothing to remove in either row.
    EXPECT_FALSE(isOffered(frank.at(1)));
    // In the team room "Add" is hidden and there is nothing to trigger, so that row ends here.
    if (row.roomId != kDesignReview) continue;
    // The member's request goes to the server, which adds the user.
    frank.at(0)->trigger();
    nextTurns();
    ASSERT_EQ(openBoxes().size(), 1);
    confirm(openBoxes().first());
    ASSERT_TRUE(waitUntil([&] { return isMemberLocally(kFrank, kDesignReview); }));
    EXPECT_TRUE(peer->store().isMember(kFrank, kDesignReview));
    EXPECT_TRUE(waitUntil([&] { return !isOffered(frank.at(0)); }));
  }
}

TEST_F(MembershipActionsPeerTest, NamesWithMarkupAndMarkersShowLiterallyInEveryMembershipBox) {
  loginAs(QStringLiteral("carol"));
  // Frank is a member of the markup room only; carol moderates it.
  const QString room = QStringLiteral("&lt;i&gt;&amp;%1");
  // Both names are written as rich text must carry them, with the angle brackets and the ampersand
  // escaped. The room's name contains %1 and the user's contains %2, so filling the markers one
  // after the other would damage the text in either order.
  const QString frank = QStringLiteral("F&lt;r&gt;&amp;%2");
  struct Row {
    const char* name;
    QAction* action;
    QString question;
    // The demotion box shows plain text, so its question carries the raw characters and real line
    // breaks where the other boxes have escaped ones and break tags.
    bool isPlain;
  };
  UserToRoomActions* f = factory();
  const Row rows[] = {
      {"remove", f->createRemoveUserFromPublicRoomAction(kFrank, kMarkupRoom, &owner),
       QStringLiteral("User <b>%1</b> will be removed from the Chat Room <b>%2</b>.<br/><br/>Are you sure?"), false},
      {"leave", f->createRemoveUserFromPublicRoomAction(kCarol, kMarkupRoom, &owner),
       QStringLiteral("You are going to leave Chat Room <b>%2</b>. Your messages will remain intact, but "
                       "you may not be able to come back.<br/><br/>Are you sure?"),
       false},
      {"make moderator", f->createEnablePublicRoomModeratorAction(kFrank, kMarkupRoom, &owner),
       QStringLiteral("User <b>%1</b> will become a moderator for the room <b>%2</b>.<br/><br/>Are you sure?"), false},
      {"disable moderator", f->createDisablePublicRoomModeratorAction(kCarol, kMarkupRoom, &owner),
       QStringLiteral("carol will be unable to moderate the room \"<i>&%1\".\r\n\r\nAre you sure?"), true},
  };
  // The leave and demote rows need a second moderator.
  peer->setModerator(kErin, kMarkupRoom, true);
  // The actions in the table were created before this change and have to follow it. Without the
  // wait the first rows could run before the client knows of the second moderator.
  ASSERT_TRUE(waitUntil([&] { return localMembership(kErin, kMarkupRoom).isModerator(); }));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    nextTurns();
    ASSERT_TRUE(isOffered(row.action));
    row.action->trigger();
    nextTurns();
    ASSERT_EQ(openBoxes().size(), 1);
    InteractiveConfirmationBox* box = openBoxes().first();
    QString expected = row.question;
    // Substituted here by hand, so that the expectation does not share the code's substitution.
    expected.replace(QStringLiteral("<b>%1</b>"), QStringLiteral("<b>") + frank + QStringLiteral("</b>"));
    // The bold tags are part of the searched text, so the %2 that frank's name has just brought in
    // is not matched: it follows an ampersand and not a tag. The demotion question contains
    // neither pattern and stays as written.
    expected.replace(QStringLiteral("<b>%2</b>"), QStringLiteral("<b>") + room + QStringLiteral("</b>"));
    EXPECT_EQ(questionOf(box), expected);
    EXPECT_EQ(box->body()->label()->textFormat() == Qt::PlainText, row.isPlain);
    // Every box is cancelled so that the rows stay independent. Confirming the first would take
    // frank out of the room, and the third row could no longer promote him.
    cancel(box);
    nextTurns();
  }
}

}  // namespace room_actions_test
