// A user's action set and the "User Account Settings" menu over a whole profile stack logged in to
// the protocol peer: which account actions each kind of viewer finds for each kind of account, one
// set per user and profile that goes with the user, the menu of an unknown user, the result box,
// and suspending and resuming an account, with the new state coming back from the server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <QClipboard>
#include <QGuiApplication>

#include "model/Model.h"
#include "model_types/EntityType.h"
#include "support/Screenshot.h"
#include "view_util/EntityAccents.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserStatusRequest.h"
#include "support/LogCapture.h"
#include "tests/views/user_actions/UserActionsTestSupport.h"
#include "view_util/InteractiveAction.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "views/user_actions/UserAccountSettingsContextMenu.h"
#include "views/user_actions/UserAccountSettingsContextMenuAction.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/impl/RequestResultBox.h"
#include "views/user_actions/impl/UserActionsImpl.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

namespace user_account_menu_test {

using namespace user_actions_test;
using user_actions_impl::RequestResultBox;
using user_actions_impl::UserActionsImpl;
using view_util_test::cellOf;
using view_util_test::clickCell;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Checks which account actions a viewer finds and follows a triggered one all the way:
// confirmation box, request, changed account in the peer's store, and the actions' new visibility
// once the local data has caught up. Steps that depend on the server are awaited with waitUntil,
// local ones with nextTurns. The fixture seeds a new company for each test, so a suspended or
// deleted account never reaches the next one. Stacks are locals of the test bodies and are
// therefore gone before TearDown resets the peer.
QStringList visibleTexts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) {
    if (action->isVisible()) {
      // Actions a viewer may not use are expected to be hidden, not greyed out, so a visible one
      // must be usable.
      EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
      texts.append(action->text());
    }
  }
  return texts;
}

// Returns the last confirmation box found, or nullptr when none is open. Tests call it straight
// after trigger(), with no turns between, so an action has to create its box before trigger()
// returns.
InteractiveConfirmationBox* openBox(ViewContextStack* stack) {
  const auto boxes = findAllOf<InteractiveConfirmationBox>(stack->mainWindow());
  return boxes.isEmpty() ? nullptr : boxes.last();
}

// Holds only the server side; each test makes the logins it needs, up to two at once.
class UserAccountMenuPeerTest : public ::testing::Test {
 protected:
  // The store is complete before the first client can connect. If the start fails, the test body
  // is skipped.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    seedCompany(peer.get());
    ASSERT_TRUE(peer->start());
  }

  void TearDown() override { peer.reset(); }

  // Comes before the peer, so the certificates are trusted before it starts and until it has gone.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
};

TEST_F(UserAccountMenuPeerTest, EachViewerFindsTheAccountActionsHisRightsAllowForEachKindOfAccount) {
  const QString myPicture = QStringLiteral("Edit my User Picture");
  const QString picture = QStringLiteral("Edit User Picture");
  const QString myName = QStringLiteral("Change My Username");
  const QString name = QStringLiteral("Change Username");
  const QString myPassword = QStringLiteral("Change My User Password");
  const QString password = QStringLiteral("Change User Password");
  const QString reset = QStringLiteral("Reset User Password");
  const QString token = QStringLiteral("Web API Access Token");
  const QString suspend = QStringLiteral("Suspend User Account");
  const QString resume = QStringLiteral("Resume User Account");
  const QString enable = QStringLiteral("Enable \"Admin\" Role");
  const QString disable = QStringLiteral("Disable \"Admin\" Role");
  const QString remove = QStringLiteral("Delete User");
  const QString cancel = QStringLiteral("Cancel Deletion");
  // One viewer looking at one account. The rows are compared as a list, so their order counts as
  // well as their presence.
  struct Case {
    const char* viewer;
    qint64 target;
    // Independent of the rows: for frank looking at erin the entry is visible although no row in
    // its menu is.
    bool isSettingsVisible;
    QStringList rows;
  };
  const Case cases[] = {
      // An active administrator: about himself, no state, role, reset or deletion; each other
      // account offers the one move its state allows; a deletion in progress locks the picture.
      {"alice", kAdminAlice, true, {myPicture, myName, myPassword, token}},
      {"alice", kErinId, true, {picture, name, password, reset, token, suspend, disable, remove}},
      {"alice", kGinaId, true, {picture, name, password, reset, token, suspend, enable, remove}},
      {"alice", kCarolId, true, {picture, name, password, reset, token, resume, enable, remove}},
      {"alice", kDaveId, true, {name, password, reset, token, enable, cancel}},
      // A suspended administrator still sees the menu, but only what any user may do to himself.
      {"frank", kFrankId, true, {myPicture, myPassword}},
      {"frank", kErinId, true, {}},
      {"frank", kGinaId, true, {}},
      {"frank", kCarolId, true, {}},
      {"frank", kDaveId, true, {}},
      // An ordinary user sees the menu of his own account only.
      {"bob", kBobId, true, {myPicture, myPassword}},
      {"bob", kErinId, false, {}},
      {"bob", kGinaId, false, {}},
      {"bob", kCarolId, false, {}},
      {"bob", kDaveId, false, {}},
  };
  std::unique_ptr<ViewContextStack> stack;
  QString viewer;
  for (const Case& c : cases) {
    // The cases are grouped by viewer, and a login happens only when the name changes: fifteen
    // cases need three logins. A case put out of its group still works but costs one more.
    if (viewer != QString::fromUtf8(c.viewer)) {
      // The old stack goes before the new one is made, as both use the same default profile name.
      stack.reset();
      viewer = QString::fromUtf8(c.viewer);
      stack = loggedInStack(peer.get(), viewer);
    }
    // Names viewer and account in each failure below, since all cases share the same lines.
    SCOPED_TRACE(viewer.toStdString() + " looks at " + std::to_string(c.target));
    // A local without a parent, so it is destroyed at the end of each pass, before the next one
    // can replace the stack it refers to.
    UserAccountSettingsContextMenuAction settings(c.target, stack->viewContext, nullptr);
    // Read before any turns have run, so the constructor itself has to settle the visibility.
    EXPECT_EQ(settings.isVisible(), c.isSettingsVisible);
    EXPECT_EQ(settings.text(), QStringLiteral("User Account Settings"));
    UserActions* actions = UserActions::instance(c.target, stack->viewContext);
    nextTurns();
    EXPECT_EQ(visibleTexts(actions->userAccountSettingsActions()), c.rows);

    // The menu the action opens shows exactly those rows under the user's display name.
    settings.trigger();
    nextTurns();
    const QList<UserAccountSettingsContextMenu*> menus = findAllOf<UserAccountSettingsContextMenu>(stack->mainWindow());
    // Exactly one, which holds because each pass deletes its menu at the end.
    ASSERT_EQ(menus.size(), 1);
    QPointer<UserAccountSettingsContextMenu> menu = menus.first();
    QStringList shown;
    for (QAction* action : actions->userAccountSettingsActions()) {
      // Each action has a cell, a hidden action too, so a missing cell is an error and not a
      // missing right.
      ActionWidget* cell = cellOf(menu, action);
      ASSERT_NE(cell, nullptr);
      // Asks whether the cell would show once the menu does, so the result does not depend on the
      // menu being on screen yet.
      if (cell->isVisibleTo(menu)) shown.append(action->text());
    }
    EXPECT_EQ(shown, c.rows);
    // Deleted at once, without waiting for the event loop; if the menu has already gone, the
    // pointer is null and this does nothing.
    delete menu.data();
  }
}

TEST_F(UserAccountMenuPeerTest, OneSetPerUserAndProfileWhichGoesWithTheUser) {
  auto stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  // A second login under another profile name, so the two stacks keep apart and the same user id
  // can be asked for in each.
  auto second = loggedInStack(peer.get(), QStringLiteral("erin"), QStringLiteral("second"));
  QPointer<UserActions> bobs = UserActions::instance(kBobId, stack->viewContext);
  EXPECT_EQ(UserActions::instance(kBobId, stack->viewContext), bobs);
  // The view context is the parent, so the set cannot outlive its profile.
  EXPECT_EQ(bobs->parent(), stack->viewContext);
  EXPECT_NE(UserActions::instance(kBobId, second->viewContext), bobs);
  EXPECT_NE(UserActions::instance(kGinaId, stack->viewContext), bobs);
  // Watched separately, to see that the actions go along with their set.
  QPointer<QAction> suspend = static_cast<UserActionsImpl*>(bobs.data())->suspendUserAccountAction();

  // The server drops Bob: the set and its actions go; asking again makes a fresh one.
  peer->store().removeUser(kBobId);
  // Removing the user from the store tells the client nothing; this announcement makes alice's
  // client synchronise and notice. Erin's stack is not addressed.
  peer->announceDataSyncRequired({kAdminAlice});
  ASSERT_TRUE(waitUntil([&] { return bobs.isNull(); }));
  EXPECT_TRUE(suspend.isNull());
  UserActions* fresh = UserActions::instance(kBobId, stack->viewContext);
  // Only checked for existence: the old pointer is null by now, and a new object could even get
  // the old address.
  ASSERT_NE(fresh, nullptr);
}

TEST_F(UserAccountMenuPeerTest, TheMenuOfAUserTheLocalDataDoesNotHoldIsEmptyAndLogged) {
  auto stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  // Starts before the popup, because the message is written while the menu is being made.
  LogCapture log;
  // None of the seeded users, who are 1001 to 1007. A menu is returned all the same, only without
  // content.
  QPointer<UserAccountSettingsContextMenu> menu = UserAccountSettingsContextMenu::popup(987654, stack->viewContext);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("User not found by userId=987654.")));
  EXPECT_TRUE(menu->sections().isEmpty());
  EXPECT_TRUE(findAllOf<ActionWidget>(menu.data()).isEmpty());
  delete menu.data();
}

// Needs no login: the box is used alone in a plain host widget, which owns and deletes it.
TEST_F(UserAccountMenuPeerTest, TheResultBoxReportsEachClickAndStays) {
  QWidget host;
  auto* box = new RequestResultBox(QStringLiteral("Title"), QStringLiteral("<b>Done</b>"), &host);
  QSignalSpy done(box, &RequestResultBox::done);
  EXPECT_TRUE(box->textLabel()->wordWrap());
  EXPECT_EQ(box->okButton()->text(), QStringLiteral("Ok"));
  host.show();
  QTest::mouseClick(box->okButton(), Qt::LeftButton);
  // The second click shows that the first neither closed nor disabled the box: two clicks, two
  // signals. Closing is left to whoever listens to done.
  QTest::mouseClick(box->okButton(), Qt::LeftButton);
  // Gives a deferred deletion the chance to happen, so that the checks below would notice it.
  nextTurns();
  EXPECT_EQ(done.count(), 2);
  EXPECT_EQ(box->parent(), &host);
  EXPECT_FALSE(box->isHidden());
}

// Goes Active, Suspended and back to Active, and at each stop exactly one of the two actions is
// visible.
TEST_F(UserAccountMenuPeerTest, SuspendAndResumeAskFirstAndFollowTheStateTheServerReports) {
  auto stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  // The cast reaches the single actions by name; the base class is used elsewhere here for the
  // list as a whole.
  auto* actions = static_cast<UserActionsImpl*>(UserActions::instance(kBobId, stack->viewContext));
  nextTurns();
  InteractiveAction* suspend = actions->suspendUserAccountAction();
  InteractiveAction* resume = actions->resumeUserAccountAction();
  ASSERT_TRUE(suspend->isVisible());
  ASSERT_FALSE(resume->isVisible());

  // Cancelled: nothing goes out.
  suspend->trigger();
  // A QPointer, because an answered box may delete itself at any turn.
  QPointer<InteractiveConfirmationBox> first = openBox(stack.get());
  ASSERT_TRUE(first);
  // The display name, as plain text: markup in it stays text.
  EXPECT_EQ(first->body()->label()->text(),
            QStringLiteral("The user Bob <b>Bold</b> will be disconnected immediately and no longer be able to login "
                           "to the server. \r\n\r\n Are you sure?"));
  EXPECT_EQ(first->body()->label()->textFormat(), Qt::PlainText);
  clickCell(cellOf(first, first->cancelAction()));
  nextTurns();
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetUserStatusRequest), 0);

  suspend->trigger();
  QPointer<InteractiveConfirmationBox> box = openBox(stack.get());
  ASSERT_TRUE(box);
  clickCell(cellOf(box, box->yesAction()));
  // Exactly one also rules out a late request from the cancelled attempt, which the zero above
  // could have missed.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::SetUserStatusRequest) == 1; }));
  const auto request = peer->lastReceivedAs<SetUserStatusRequest>(NetworkMessageType::SetUserStatusRequest);
  EXPECT_EQ(request->userId(), kBobId);
  EXPECT_EQ(request->userStatus(), UserStatus::Suspended);
  // Not before the server's word is in the local data.
  ASSERT_TRUE(waitUntil([&] { return resume->isVisible(); }));
  EXPECT_FALSE(suspend->isVisible());
  // The store can be read without waiting: the client shows the new state only after the server
  // has made it.
  EXPECT_EQ(peer->store().user(kBobId).status(), UserStatus::Suspended);

  resume->trigger();
  box = openBox(stack.get());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->body()->label()->text(),
            QStringLiteral("The user Bob <b>Bold</b> will be able to login to the server again. \r\n\r\n Are you sure?"));
  clickCell(cellOf(box, box->yesAction()));
  // Waits for the last link of the chain, the visible action, so the two checks after it need no
  // wait of their own.
  ASSERT_TRUE(waitUntil([&] { return suspend->isVisible(); }));
  EXPECT_FALSE(resume->isVisible());
  EXPECT_EQ(peer->store().user(kBobId).status(), UserStatus::Active);
}

// Bob goes Active, DeletionInProgress, Suspended: taking the deletion back does not restore the
// state he had before it.
TEST_F(UserAccountMenuPeerTest, DeletionAsksTwiceAndCancellingItLeavesTheAccountSuspended) {
  auto stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  auto* actions = static_cast<UserActionsImpl*>(UserActions::instance(kBobId, stack->viewContext));
  nextTurns();
  InteractiveAction* remove = actions->deleteUserAction();
  InteractiveAction* cancel = actions->cancelUserDeletionAction();
  ASSERT_TRUE(remove->isVisible());
  ASSERT_FALSE(cancel->isVisible());

  remove->trigger();
  QPointer<InteractiveConfirmationBox> box = openBox(stack.get());
  ASSERT_TRUE(box);
  // The name's markup is shown literally inside the text's own.
  EXPECT_TRUE(box->body()->label()->text().startsWith(
      QStringLiteral("The user <b>Bob &lt;b&gt;Bold&lt;/b&gt;</b> will be deleted permanently")));
  // While the question is open, the user it is about is highlighted; the matching check after the
  // answer makes sure that the accent is taken away again.
  EXPECT_TRUE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::User, kBobId));
  // Yes waits for "I know what I'm doing".
  EXPECT_FALSE(box->yesAction()->isEnabled());
  // Clicks near the top left corner, where the check mark is, since the middle of a wide check box
  // may lie beside its text.
  QTest::mouseClick(box->body()->preConfirmationCheckBox(), Qt::LeftButton, {}, QPoint(3, 3));
  ASSERT_TRUE(box->yesAction()->isEnabled());
  writeScreenshot(box, QStringLiteral("user_actions_delete_user_confirmation"));
  clickCell(cellOf(box, box->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return cancel->isVisible(); }));
  EXPECT_FALSE(remove->isVisible());
  // The box clears the accent on its way out, which may take some turns after the server's answer.
  nextTurns();
  EXPECT_FALSE(EntityAccents::instance(stack->viewContext)->isEntityAccented(EntityType::User, kBobId));
  EXPECT_EQ(peer->store().user(kBobId).status(), UserStatus::DeletionInProgress);

  // Taken back at once, to Suspended.
  cancel->trigger();
  // Waits on the server's store first and on the client's actions after that, the order in which
  // the change travels.
  ASSERT_TRUE(waitUntil([&] { return peer->store().user(kBobId).status() == UserStatus::Suspended; }));
  // No box may be open here: this action sends its request without asking.
  EXPECT_TRUE(openBox(stack.get()) == nullptr);
  ASSERT_TRUE(waitUntil([&] { return actions->resumeUserAccountAction()->isVisible(); }));
  EXPECT_TRUE(remove->isVisible());
  EXPECT_FALSE(cancel->isVisible());
}

// Runs the role change in both directions; each is confirmed, and the two actions swap their
// visibility once the server has answered.
TEST_F(UserAccountMenuPeerTest, TheAdministratorRoleGoesBackAndForthAfterAPlainTextConfirmation) {
  auto stack = loggedInStack(peer.get(), QStringLiteral("alice"));
  auto* actions = static_cast<UserActionsImpl*>(UserActions::instance(kBobId, stack->viewContext));
  nextTurns();
  InteractiveAction* enable = actions->enableUserAdminRoleAction();
  InteractiveAction* disable = actions->disableUserAdminRoleAction();
  ASSERT_TRUE(enable->isVisible());
  ASSERT_FALSE(disable->isVisible());

  enable->trigger();
  QPointer<InteractiveConfirmationBox> box = openBox(stack.get());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->body()->label()->text(),
            QStringLiteral("The user Bob <b>Bold</b> will get administrator rights and full access to everything."
                           "\r\n\r\nAre you sure?"));
  // The name is inserted unescaped, so the label must be plain text; as rich text it would show
  // "Bold" in bold and lose the tags.
  EXPECT_EQ(box->body()->label()->textFormat(), Qt::PlainText);
  clickCell(cellOf(box, box->cancelAction()));
  nextTurns();
  // Bob must still be an ordinary user after Cancel, or the second try would start from the wrong
  // state.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetUserAdminRoleRequest), 0);

  enable->trigger();
  box = openBox(stack.get());
  ASSERT_TRUE(box);
  clickCell(cellOf(box, box->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return disable->isVisible(); }));
  EXPECT_FALSE(enable->isVisible());
  // Checked at the server, so the visible "Disable" row stands for a role really granted and not
  // just for a local guess.
  EXPECT_TRUE(peer->store().user(kBobId).isAdmin());

  disable->trigger();
  // The same QPointer is used again for each new box; the previous one was answered before.
  box = openBox(stack.get());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->body()->label()->text(),
            QStringLiteral("The administrator rights will be removed from the user Bob <b>Bold</b>.\r\n\r\nAre you "
                           "sure?"));
  clickCell(cellOf(box, box->yesAction()));
  ASSERT_TRUE(waitUntil([&] { return enable->isVisible(); }));
  EXPECT_FALSE(peer->store().user(kBobId).isAdmin());
}

TEST_F(UserAccountMenuPeerTest, TheUserLinkIsCopiedForAnyIdWithoutALogin) {
  // Made without loginAndSync, so there is no user data; the peer only lends its address.
  ViewContextStack stack(peer->serverAddress(), QStringLiteral("bob"));
  // No seeded user has id 42, yet a set is returned, because the link needs nothing but the id.
  UserActions* actions = UserActions::instance(42, stack.viewContext);
  QAction* copy = actions->copyUserLinkAction();
  nextTurns();
  EXPECT_EQ(copy->text(), QStringLiteral("Copy link to user"));
  EXPECT_TRUE(copy->isVisible());
  ASSERT_TRUE(copy->isEnabled());
  copy->trigger();
  // The id ends up as the last part of the link: 42 gives /user/42.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("quelda:///user/42"));
}

}  // namespace user_account_menu_test
