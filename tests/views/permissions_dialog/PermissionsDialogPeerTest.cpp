// Rights granted and denied at every level against the protocol peer over TLS, with an
// administrator's client and a member's client each showing the dialog for the member in the
// group chat: every switch shows the stored state until the server's change arrives, then the new
// state in both dialogs; who may edit follows the viewer's rights while the dialog is open; a
// refused change leaves the stored state and its error reaches the request overlay's watcher.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTabWidget>

#include <memory>

#include "engine/Engine.h"
#include "engine/ServerPropertyEngine.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomPermissions.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/AddUserToPublicRoomsRequest.h"
#include "protocol/AddUserToPublicRoomsResponse.h"
#include "protocol/CreateUserRequest.h"
#include "protocol/CreateUserResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Response.h"
#include "protocol/SetBasicGlobalPermissionsRequest.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/permissions_dialog/ShowPermissionsAction.h"
#include "views/permissions_dialog/impl/GlobalPermissionTable.h"
#include "views/permissions_dialog/impl/PermissionLevels.h"
#include "views/permissions_dialog/impl/PermissionStateSwitch.h"
#include "views/permissions_dialog/impl/PermissionsDialog.h"
#include "widgets/mlabel/MLabel.h"
#include "views/permissions_dialog/impl/RoomPermissionTable.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace permissions_dialog_peer_test {

using permissions_dialog_impl::GlobalPermissionLevel;
using permissions_dialog_impl::GlobalPermissionTable;
using permissions_dialog_impl::PermissionsDialog;
using permissions_dialog_impl::PermissionStateSwitch;
using permissions_dialog_impl::RoomPermissionLevel;
using permissions_dialog_impl::RoomPermissionTable;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

constexpr qint64 kAdmin = 301;
constexpr qint64 kMember = 302;
constexpr qint64 kTeamRoom = 340;
// The markup in the name is deliberate test data: a header that did not escape it would show the
// word in italics instead of the name as typed.
const QString kRoomName = QStringLiteral("Team <i>one</i>");

// Picks the state from the switch's menu as a user does: a click, then the menu's entry.
bool choose(PermissionStateSwitch* cell, PermissionState state) {
  QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
  // A read-only or disabled switch opens no menu, so the choice fails here.
  if (!cell->menu()) return false;
  for (QAction* action : cell->menu()->actions()) {
    if (action->property("PermissionState").toInt() == int(state.value())) {
      action->trigger();
      // The turns let the menu go away, and what the choice set off take effect, before the caller
      // looks at the switch again.
      nextTurns();
      return true;
    }
  }
  // The menu does not offer the state. Nothing was triggered, so no request goes out.
  return false;
}

// This reads the selected state of the chain, not the icon, because the icon may lag behind the
// chain until the owner reloads it.
PermissionState shown(const PermissionStateSwitch* cell) { return cell->permissionStateChain().selectedState(); }

// The tables belong to the dialog, so their pointers are good only as long as it lives. The
// QPointer turns null when the dialog is deleted, which lets a cleanup delete it without knowing
// whether that has already happened.
struct DialogParts {
  QPointer<PermissionsDialog> dialog;
  GlobalPermissionTable* global = nullptr;
  RoomPermissionTable* privateChats = nullptr;
  RoomPermissionTable* groupChats = nullptr;
};

// One server and two logged-in clients share the data. An edit in the administrator's dialog
// travels as a request to the peer, is stored there and comes back to both clients, and their
// switches then take the new state. The tests check both ends: the switches and the peer's store.
class PermissionsDialogPeerTest : public ::testing::Test {
 protected:
  // Users, room and basic rights are stored before the clients log in, so the first sync already
  // brings them. All basic levels start as granted, which makes every later denial a visible
  // change. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->store().addUser(kAdmin, QStringLiteral("admin"), true);
    UserProperties memberProperties;
    // The nickname carries markup for the same reason as the room's name: the headers have to show
    // it as typed.
    memberProperties.setNickname(QStringLiteral("Max <b>Member</b>"));
    peer->store().putUser(User(kMember, QStringLiteral("member"), QString(), UserStatus::Active, false,
                               memberProperties, 1000, 1000));
    peer->addAccount(QStringLiteral("admin"), kPassword, kAdmin);
    peer->addAccount(QStringLiteral("member"), kPassword, kMember);
    peer->store().addRoom(kTeamRoom, kRoomName, true, {kAdmin, kMember});
    peer->store().setBasicGlobalPermissions(GlobalPermissions::allGranted());
    peer->store().setBasicPublicRoomPermissions(RoomPermissions::allGranted());
    peer->store().setBasicPrivateRoomPermissions(RoomPermissions::allGranted());
    ASSERT_TRUE(peer->start());
    adminStack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("admin"), nullptr, nullptr,
                                                    QStringLiteral("admin"));
    ASSERT_TRUE(adminStack->loginAndSync());
    memberStack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("member"), nullptr,
                                                     nullptr, QStringLiteral("member"));
    ASSERT_TRUE(memberStack->loginAndSync());
  }

  // The order runs from user to used: the dialogs work on the clients' view contexts, and the
  // clients talk to the peer. Dialogs that were never opened, and stacks left null by a failed
  // setup, pass through harmlessly.
  void TearDown() override {
    for (DialogParts* parts : {&adminDialog, &memberDialog}) delete parts->dialog.data();
    memberStack.reset();
    adminStack.reset();
    peer.reset();
  }

  // The dialog gets no parent, so whoever calls this has to delete it. TearDown does so only for
  // the two dialogs kept in the fixture.
  static DialogParts open(ViewContextStack* stack, qint64 userId, qint64 roomId) {
    DialogParts parts;
    parts.dialog = new PermissionsDialog(userId, roomId, stack->viewContext, nullptr);
    parts.dialog->resize(760, 600);
    parts.dialog->show();
    const auto tables = [&](int index) {
      // Each tab holds a scroll area and the table sits inside it. The cast is unchecked and
      // relies on that structure.
      return static_cast<QScrollArea*>(parts.dialog->tabWidget()->widget(index))->widget();
    };
    // The tabs are taken by position: 0 global, 1 private chats, 2 group chats. If the order
    // changed, the checked casts would leave null pointers here instead of a table of the wrong
    // type.
    parts.global = dynamic_cast<GlobalPermissionTable*>(tables(0));
    parts.privateChats = dynamic_cast<RoomPermissionTable*>(tables(1));
    parts.groupChats = dynamic_cast<RoomPermissionTable*>(tables(2));
    return parts;
  }

  // Both clients open the same scope, the member in the team room, so each switch in one dialog
  // has its counterpart in the other.
  void openBoth() {
    adminDialog = open(adminStack.get(), kMember, kTeamRoom);
    memberDialog = open(memberStack.get(), kMember, kTeamRoom);
  }

  // Chooses the state on the administrator's switch, checks that the switch falls back to the
  // stored state at once, and waits until both clients show the new state.
  void editAndFollow(PermissionStateSwitch* adminCell, PermissionStateSwitch* memberCell, PermissionState state,
                     short requestType) {
    // The new state has to differ from this one. Choosing the state already selected emits
    // nothing, so no request would follow and the wait below would fail.
    const PermissionState stored = shown(adminCell);
    // Counting from the current number keeps earlier requests of the same type out of the check.
    // The wait then looks for exactly one more.
    const int sent = peer->receivedCount(requestType);
    ASSERT_TRUE(choose(adminCell, state));
    EXPECT_EQ(shown(adminCell), stored);
    // A failed ASSERT leaves only this helper. The calling test goes on with its next step.
    ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(requestType) == sent + 1; }));
    EXPECT_TRUE(waitUntil([&] { return shown(adminCell) == state && shown(memberCell) == state; }));
  }

  // Declared before the peer and the clients, so it exists before they are created and is
  // destroyed after them. The clients need the test run's authority for as long as they speak TLS
  // with the peer.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> adminStack;
  std::unique_ptr<ViewContextStack> memberStack;
  DialogParts adminDialog;
  DialogParts memberDialog;
};

TEST_F(PermissionsDialogPeerTest, TabsAndColumnsFollowTheScope) {
  // An id of -1 stands for no user or no room. A grid has one column for the titles and one for
  // each level. With a member and a room the group table has 4: titles, all group chats, this
  // room, and the member in it. The global table gains its third column from the user alone, and
  // the private one stays at 2 in every scope. The dialog opens on tab 2 when a room is given and
  // on tab 0 otherwise.
  struct ScopeCase {
    qint64 userId;
    qint64 roomId;
    int currentTab;
    int globalColumns;
    int groupColumns;
  };
  for (const ScopeCase& scope : {ScopeCase{-1, -1, 0, 2, 2}, ScopeCase{kMember, -1, 0, 3, 2},
                                 ScopeCase{-1, kTeamRoom, 2, 2, 3}, ScopeCase{kMember, kTeamRoom, 2, 3, 4}}) {
    SCOPED_TRACE(QStringLiteral("%1:%2").arg(scope.userId).arg(scope.roomId).toStdString());
    DialogParts parts = open(adminStack.get(), scope.userId, scope.roomId);
    EXPECT_EQ(parts.dialog->windowTitle(), QStringLiteral("Permissions"));
    QTabWidget* tabs = parts.dialog->tabWidget();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Global"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Private Chats"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Group Chats"));
    EXPECT_EQ(tabs->currentIndex(), scope.currentTab);
    EXPECT_EQ(parts.global->grid()->columnCount(), scope.globalColumns);
    EXPECT_EQ(parts.privateChats->grid()->columnCount(), 2);
    EXPECT_EQ(parts.groupChats->grid()->columnCount(), scope.groupColumns);
    // These parts are local to the loop and unknown to TearDown, so the dialog has to go at the
    // end of each pass.
    delete parts.dialog.data();
  }
}

TEST_F(PermissionsDialogPeerTest, OneDialogPerScopeAndProfile) {
  // The action puts its dialog inside a ToolWidget, so the dialogs are counted through their tool
  // windows. The dialogs that the fixture's own open() creates have no such window and would not
  // be counted.
  const auto openDialogs = [] {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* tool = qobject_cast<ToolWidget*>(widget);
      if (tool && dynamic_cast<PermissionsDialog*>(tool->centralWidget())) {
        ++count;
      }
    }
    return count;
  };
  auto* action = ShowPermissionsAction::createForIndividualInSpecificPublicRoom(kMember, kTeamRoom,
                                                                                adminStack->viewContext, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("Permissions"));
  action->trigger();
  nextTurns();
  // The second trigger comes after the first dialog is up and has to reuse it instead of adding
  // another.
  action->trigger();
  nextTurns();
  EXPECT_EQ(openDialogs(), 1);
  // Another room scope and the same scope in another profile stand beside it.
  ShowPermissionsAction::createForIndividualInGlobalScope(kMember, adminStack->viewContext, action)->trigger();
  ShowPermissionsAction::createForIndividualInSpecificPublicRoom(kMember, kTeamRoom, memberStack->viewContext, action)
      ->trigger();
  nextTurns();
  // The three are the member in the room and the member in the global scope, both in the
  // administrator's profile, and the member in the room in the member's profile.
  EXPECT_EQ(openDialogs(), 3);
  delete action;
  for (QWidget* widget : QApplication::allWidgets()) {
    // Deleting at once would be wrong here: a window takes its child widgets with it, and their
    // pointers may still come up later in the list being walked. Deferred deletion keeps the
    // pointers valid until the loop is done.
    if (auto* tool = qobject_cast<ToolWidget*>(widget)) tool->deleteLater();
  }
  // The windows have to be gone before TearDown destroys the view contexts they use.
  nextTurns();
}

TEST_F(PermissionsDialogPeerTest, AnAdministratorChangesEveryLevelAndBothClientsFollow) {
  openBoth();
  // The member sees everything read-only; the administrator edits every column.
  for (const DialogParts* parts : {&adminDialog, &memberDialog}) {
    // The second of the two dialogs is the member's, so the same five checks expect true for it
    // and false for the administrator's.
    const bool readOnly = parts == &memberDialog;
    EXPECT_EQ(parts->global->commonToAllLevel()->allPermissionStateSwitches().first()->isReadOnly(), readOnly);
    EXPECT_EQ(parts->global->individualLevel()->allPermissionStateSwitches().first()->isReadOnly(), readOnly);
    EXPECT_EQ(parts->groupChats->anyRoomLevel()->allPermissionStateSwitches().first()->isReadOnly(), readOnly);
    EXPECT_EQ(parts->groupChats->specificRoomLevel()->allPermissionStateSwitches().first()->isReadOnly(), readOnly);
    EXPECT_EQ(parts->groupChats->individualLevel()->allPermissionStateSwitches().first()->isReadOnly(), readOnly);
  }

  using GK = GlobalPermissionKey;
  using RK = RoomPermissionKey;
  using T = NetworkMessageType;
  // The flag picks the column: true for the member's personal level, false for the level common to
  // all.
  const auto globalCell = [](const DialogParts& parts, bool individual, GK::Value key) {
    return (individual ? parts.global->individualLevel() : parts.global->commonToAllLevel())->find(key);
  };
  const auto roomCell = [](RoomPermissionLevel* level, RK::Value key) { return level->find(key); };

  // Basic global level.
  editAndFollow(globalCell(adminDialog, false, GK::CanCreatePublicRoom),
                globalCell(memberDialog, false, GK::CanCreatePublicRoom), PermissionState::Denied,
                T::SetBasicGlobalPermissionsRequest);
  // The peer's store is checked as well as the switches, so the new state is known to be saved on
  // the server and not only shown.
  EXPECT_EQ(peer->store().basicGlobalPermissions().canCreatePublicRoom(), PermissionState::Denied);
  // The whole column went: the other rights kept their states.
  EXPECT_EQ(peer->store().basicGlobalPermissions().canCreatePrivateRoom(), PermissionState::Granted);

  // The member's personal level; key 7 follows CanChangePassword in the same column.
  PermissionStateSwitch* renew = globalCell(adminDialog, true, GK::CanRenewWebApiAccessToken);
  // The pointer is kept across the edit and read again afterwards, so the test also relies on the
  // table updating its switches in place instead of building new ones.
  EXPECT_TRUE(renew->isEnabled());
  editAndFollow(globalCell(adminDialog, true, GK::CanChangePassword),
                globalCell(memberDialog, true, GK::CanChangePassword), PermissionState::Denied,
                T::SetPersonalGlobalPermissionsRequest);
  EXPECT_FALSE(renew->isEnabled());
  // The dependency works within one column: denying the password right at the personal level
  // leaves the same key at the basic level enabled.
  EXPECT_TRUE(globalCell(adminDialog, false, GK::CanRenewWebApiAccessToken)->isEnabled());
  EXPECT_EQ(peer->store().user(kMember).properties().personalGlobalPermissions().canChangePassword(),
            PermissionState::Denied);

  // Basic level of all group chats; the intercom keys follow CanUseIntercom in every column.
  editAndFollow(roomCell(adminDialog.groupChats->anyRoomLevel(), RK::CanUseIntercom),
                roomCell(memberDialog.groupChats->anyRoomLevel(), RK::CanUseIntercom), PermissionState::Denied,
                T::SetBasicPublicRoomPermissionsRequest);
  // The denial at the basic level also reaches the room's column, where the switch itself still
  // inherits, and so disables the recording right there. The private chats have a basic level of
  // their own and are not touched.
  EXPECT_FALSE(roomCell(adminDialog.groupChats->anyRoomLevel(), RK::CanIntercomListen)->isEnabled());
  EXPECT_FALSE(roomCell(adminDialog.groupChats->specificRoomLevel(), RK::CanRecordMeetings)->isEnabled());
  EXPECT_TRUE(roomCell(adminDialog.privateChats->anyRoomLevel(), RK::CanIntercomListen)->isEnabled());

  // Basic level of all private chats.
  editAndFollow(roomCell(adminDialog.privateChats->anyRoomLevel(), RK::CanShareScreen),
                roomCell(memberDialog.privateChats->anyRoomLevel(), RK::CanShareScreen), PermissionState::Denied,
                T::SetBasicPrivateRoomPermissionsRequest);

  // The room's own level never offers Granted.
  PermissionStateSwitch* roomNudge = roomCell(adminDialog.groupChats->specificRoomLevel(), RK::CanSendNudge);
  // The level is deny-only, so the menu has no Granted entry and the choice fails without sending
  // anything. The denial that follows is then the first request of its type.
  EXPECT_FALSE(choose(roomNudge, PermissionState::Granted));
  nextTurns();
  editAndFollow(roomNudge, roomCell(memberDialog.groupChats->specificRoomLevel(), RK::CanSendNudge),
                PermissionState::Denied, T::SetSpecificRoomPermissionsRequest);
  EXPECT_EQ(peer->store().room(kTeamRoom).properties().specificRoomPermissions().canSendNudge(),
            PermissionState::Denied);

  // The member's level in the room may grant what the room denies.
  editAndFollow(roomCell(adminDialog.groupChats->individualLevel(), RK::CanSendNudge),
                roomCell(memberDialog.groupChats->individualLevel(), RK::CanSendNudge), PermissionState::Granted,
                T::SetPersonalRoomPermissionsRequest);
  // The grant is stored with the membership, the pair of user and room, so it applies to this
  // member in this room only. The room's own denial stays in place for the others.
  EXPECT_EQ(peer->store().membership(kMember, kTeamRoom).properties().personalRoomPermissions().canSendNudge(),
            PermissionState::Granted);

  // A dialog opened for a room starts on the group chats tab, so the first picture needs no change
  // of tab while the next two do.
  writeScreenshot(adminDialog.dialog, QStringLiteral("group-chats-tab"));
  adminDialog.dialog->tabWidget()->setCurrentIndex(0);
  writeScreenshot(adminDialog.dialog, QStringLiteral("global-tab"));
  adminDialog.dialog->tabWidget()->setCurrentIndex(1);
  writeScreenshot(adminDialog.dialog, QStringLiteral("private-chats-tab"));
}

TEST_F(PermissionsDialogPeerTest, HeadersShowNamesAsTyped) {
  openBoth();
  QStringList headerTexts;
  // The search goes through all descendants, so it also finds the headers on tabs that are not in
  // front.
  for (const QLabel* label : adminDialog.dialog->findChildren<QLabel*>()) headerTexts.append(label->text());
  // The label's text is its source, not what is drawn. The header's own bold tags stand as markup,
  // while those typed in the nickname appear escaped, so <b> has become &lt;b&gt;.
  EXPECT_TRUE(headerTexts.contains(QStringLiteral("Individual to <b>Max &lt;b&gt;Member&lt;/b&gt;</b> in Global Scope")));
  EXPECT_TRUE(headerTexts.contains(
      QStringLiteral("Individual to <b>Max &lt;b&gt;Member&lt;/b&gt;</b> in <b>Team &lt;i&gt;one&lt;/i&gt;</b>")));
  EXPECT_TRUE(headerTexts.contains(QStringLiteral("Common to All Users in <b>Team &lt;i&gt;one&lt;/i&gt;</b>")));
  EXPECT_TRUE(headerTexts.contains(QStringLiteral("Common to All Users in All Private Chats")));
  EXPECT_TRUE(headerTexts.contains(QStringLiteral("<small>Set by Moderator</small>")));
}

// The tabs and the tables' titles and headers have no Chinese text and show English there; the
// dialog's title has one, and the other languages have theirs.
TEST_F(PermissionsDialogPeerTest, TabsAndTableTextsShowEnglishInChinese) {
  const QStringList english{"Common to All in Global Scope",
                            "Individual to <b>Max &lt;b&gt;Member&lt;/b&gt;</b> in Global Scope",
                            "Common to All Users in All Private Chats",
                            "Common to All Users in All Group Chats",
                            "Common to All Users in <b>Team &lt;i&gt;one&lt;/i&gt;</b>",
                            "Individual to <b>Max &lt;b&gt;Member&lt;/b&gt;</b> in <b>Team &lt;i&gt;one&lt;/i&gt;</b>",
                            "<small>Set by Admin</small>",
                            "<small>Set by Moderator</small>",
                            "In the main thread a user can",
                            "In the discussion a user can",
                            "Intercom",
                            "Misc"};
  // German is the cross-check. In Chinese every listed text has to be found in English, while in
  // German none of them may be, which proves that the change of language reaches these labels at
  // all.
  for (const Tr::LanguageId language : {Tr::Chinese, Tr::German}) {
    // The language is set before the dialog is built, and the guard lives until the end of the
    // pass, after the dialog has been deleted.
    DisplayLanguageGuard guard(language);
    DialogParts parts = open(adminStack.get(), kMember, kTeamRoom);
    QStringList texts;
    // The texts are spread over two kinds of label, so both are collected into one list. A text
    // that turns up twice does no harm, because the list is only asked whether it contains
    // something.
    for (const QLabel* label : parts.dialog->findChildren<QLabel*>()) texts.append(label->text());
    for (const MLabel* label : parts.dialog->findChildren<MLabel*>()) texts.append(label->text());
    for (const QString& text : english)
      EXPECT_EQ(texts.contains(text), language == Tr::Chinese) << int(language) << text.toStdString();
    QTabWidget* tabs = parts.dialog->tabWidget();
    const QStringList tabTexts{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)};
    // Only the third tab tells the two languages apart: the first two read the same in both.
    EXPECT_EQ(tabTexts, language == Tr::Chinese ? QStringList({"Global", "Private Chats", "Group Chats"})
                                                : QStringList({"Global", "Private Chats", "Gruppenchats"}));
    // The window title is translated in both languages, unlike the tabs, so it must not be the
    // English word in either pass.
    EXPECT_NE(parts.dialog->windowTitle(), QStringLiteral("Permissions"));
    delete parts.dialog.data();
  }
}

TEST_F(PermissionsDialogPeerTest, RightsOfTheViewerAreFollowedWhileTheDialogIsOpen) {
  openBoth();
  // The switches are looked up once and watched through the whole test, because the point is that
  // the open dialog changes them without being opened again.
  PermissionStateSwitch* adminGlobal =
      adminDialog.global->commonToAllLevel()->find(GlobalPermissionKey::CanChangePassword);
  PermissionStateSwitch* adminRoom = adminDialog.groupChats->specificRoomLevel()->find(RoomPermissionKey::CanSendNudge);
  ASSERT_FALSE(adminGlobal->isReadOnly());

  // Revoking the administrator flag on the server turns the administrator's columns read-only.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, false));
  // The change reaches the client as an update from the server, so the test has to wait for it
  // instead of checking right after the call.
  EXPECT_TRUE(waitUntil([&] { return adminGlobal->isReadOnly() && adminRoom->isReadOnly(); }));
  EXPECT_TRUE(adminDialog.groupChats->anyRoomLevel()->find(RoomPermissionKey::CanSendNudge)->isReadOnly());

  // A moderator who is no administrator edits the room's columns, not the basic ones.
  PermissionStateSwitch* memberRoom = memberDialog.groupChats->specificRoomLevel()->find(RoomPermissionKey::CanSendNudge);
  // The switch has to start read-only, otherwise the wait after the promotion would succeed
  // without any change.
  ASSERT_TRUE(memberRoom->isReadOnly());
  ASSERT_TRUE(peer->setModerator(kMember, kTeamRoom, true));
  EXPECT_TRUE(waitUntil([&] { return !memberRoom->isReadOnly(); }));
  // Being a moderator opens both columns that belong to the room, its own level and the member's.
  // The level of all group chats and the global one stay closed, since they reach beyond the room.
  EXPECT_FALSE(memberDialog.groupChats->individualLevel()->find(RoomPermissionKey::CanSendNudge)->isReadOnly());
  EXPECT_TRUE(memberDialog.groupChats->anyRoomLevel()->find(RoomPermissionKey::CanSendNudge)->isReadOnly());
  EXPECT_TRUE(memberDialog.global->commonToAllLevel()->find(GlobalPermissionKey::CanChangePassword)->isReadOnly());

  // The administrator flag back: editable again without reopening.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, true));
  EXPECT_TRUE(waitUntil([&] { return !adminGlobal->isReadOnly() && !adminRoom->isReadOnly(); }));
}

TEST_F(PermissionsDialogPeerTest, ARefusedChangeLeavesTheStoredStateAndReportsTheServersError) {
  openBoth();
  PermissionStateSwitch* cell = adminDialog.global->commonToAllLevel()->find(GlobalPermissionKey::CanCreatePrivateRoom);
  QString errorText;
  bool showsError = false;
  // The connection is made before the choice, because the watcher is created when the request is
  // sent. Its response signal is then connected from inside the slot, ahead of any answer. The
  // switch is the context object, so the connections end with it.
  QObject::connect(adminStack->network(), &Network::requestWatcherCreated, cell, [&](RequestWatcher* watcher) {
    showsError = watcher->isShowResponseErrorToUser();
    QObject::connect(watcher, &RequestWatcher::response, cell,
                     [&](const Response& response) { errorText = response.error().errorText(); });
  });
  // The refusal is set up before the click and applies to the next request of this type.
  peer->refuseNextRequest(NetworkMessageType::SetBasicGlobalPermissionsRequest, QStringLiteral("Not today."));
  ASSERT_TRUE(choose(cell, PermissionState::Denied));
  ASSERT_TRUE(waitUntil([&] { return !errorText.isEmpty(); }));
  EXPECT_EQ(errorText, QStringLiteral("Not today."));
  EXPECT_TRUE(showsError);
  // The watcher reports the error over the dialog's window: the table is its source.
  EXPECT_EQ(shown(cell), PermissionState::Granted);
  EXPECT_EQ(peer->store().basicGlobalPermissions().canCreatePrivateRoom(), PermissionState::Granted);
  // The state is checked again after further turns, so a change that only arrived late would be
  // noticed too.
  nextTurns();
  EXPECT_EQ(shown(cell), PermissionState::Granted);
}

// The peer's side of user creation, which the user creation wizard speaks: administrators only,
// unique names, an account that keeps the password as typed, and additions to group chats.
TEST_F(PermissionsDialogPeerTest, ThePeerCreatesUsersAndAddsThemToGroupChatsForAdministratorsOnly) {
  // Sends one request and waits for its answer. The response is handed over only as a reference to
  // the base type, so it is copied as its real type to keep the fields of the derived class, and
  // callers cast it back. A response of another type, or none in time, leaves the result null,
  // which each caller checks first.
  const auto answerTo = [](ViewContextStack* stack, const Request& request) {
    std::shared_ptr<Response> answer;
    RequestWatcher* watcher = stack->network()->sendUserTriggeredRequest(request, stack->mainWidget());
    QObject::connect(watcher, &RequestWatcher::response, stack->mainWidget(), [&answer](const Response& response) {
      if (const auto* created = dynamic_cast<const CreateUserResponse*>(&response)) {
        answer = std::make_shared<CreateUserResponse>(*created);
      } else if (const auto* added = dynamic_cast<const AddUserToPublicRoomsResponse*>(&response)) {
        answer = std::make_shared<AddUserToPublicRoomsResponse>(*added);
      }
    });
    waitUntil([&] { return answer != nullptr; });
    return answer;
  };
  UserProperties forced;
  forced.setIsUserForcedToChangeItsPassword(true);
  // The signs in this password have special meanings in URL-encoded text, so one that was encoded
  // or decoded on its way would no longer match the account below.
  const QString password = QStringLiteral("Pa&+#%=w0rd");

  // The member tries first, with the same user name the administrator uses next. The later success
  // shows that the refused request created no user, since a taken name is refused.
  const auto refused = answerTo(memberStack.get(), CreateUserRequest(Request::nextRequestId(), "newuser", password, forced));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error().errorText(), QStringLiteral("Admin rights required"));

  const auto created = std::dynamic_pointer_cast<CreateUserResponse>(
      answerTo(adminStack.get(), CreateUserRequest(Request::nextRequestId(), "newuser", password, forced)));
  ASSERT_TRUE(created);
  ASSERT_FALSE(created->error().hasError());
  const qint64 newUserId = created->createdUser().userId();
  EXPECT_TRUE(peer->store().user(newUserId).properties().isUserForcedToChangeItsPassword());
  bool hasAccount = false;
  for (const PeerAccount& account : peer->accounts()) {
    // Name, password and id have to match in one and the same account, not spread over several.
    hasAccount = hasAccount || (account.userName == "newuser" && account.password == password && account.userId == newUserId);
  }
  EXPECT_TRUE(hasAccount);
  // The password differs from the first request, so the user name alone is enough to make it a
  // duplicate.
  const auto duplicate =
      answerTo(adminStack.get(), CreateUserRequest(Request::nextRequestId(), "newuser", QStringLiteral("x1"), forced));
  ASSERT_TRUE(duplicate);
  EXPECT_TRUE(duplicate->error().hasError());

  // The peer has no room 999. It is left out of the answer without spoiling the rest, and only the
  // team room is reported and joined.
  const auto added = std::dynamic_pointer_cast<AddUserToPublicRoomsResponse>(answerTo(
      adminStack.get(), AddUserToPublicRoomsRequest(Request::nextRequestId(), newUserId, FlatSet<long long>{kTeamRoom, 999})));
  ASSERT_TRUE(added);
  EXPECT_EQ(added->userAddedToRoomIds(), QList<long long>{kTeamRoom});
  EXPECT_TRUE(peer->store().isMember(newUserId, kTeamRoom));
}

}  // namespace permissions_dialog_peer_test
