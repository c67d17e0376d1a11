// The context menus and panes of rooms, users and users in rooms for a profile logged in to the
// protocol peer: which rows each holds for an administrator and a plain member, that a pane offers
// the same actions as its context menu plus "More", the five-per-row grid of a pane's buttons, the
// square picture, and the panes that close with their user or membership.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

#include "ViewContextFixture.h"
#include "app/overall_menu_maker/OverallMenuMaker.h"
#include "app/overall_menu_maker/impl/EntityMenus.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "widgets/maction/MAction.h"
#include "model_types/User.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/EntityAccents.h"
#include "view_util/GlobalActions.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/mmenu/impl/MMenuRows.h"

namespace entity_menus_test {
namespace {

using overall_menu_maker_impl::AbstractMenuPane;
using overall_menu_maker_impl::MenuPaneToolBar;
using overall_menu_maker_impl::RoomContextMenu;
using overall_menu_maker_impl::RoomMenuPane;
using overall_menu_maker_impl::UserContextMenu;
using overall_menu_maker_impl::UserInRoomContextMenu;
using overall_menu_maker_impl::UserInRoomMenuPane;
using overall_menu_maker_impl::UserMenuPane;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// The ids are chosen away from 9999, which later tests use as an id that is not stored. The id
// also shows in a room menu's title, as in "# Team #7101".
constexpr qint64 kTeamRoom = 7101;
constexpr qint64 kPrivateRoom = 7102;
// A private room whose other member is not stored: no peer can be determined.
constexpr qint64 kLonelyRoom = 7103;

// Stands in for the application's core actions: only the sessions action exists and the other
// accessors return null. That is why "My Sessions" is the one core action in the expected rows of
// alice's own user menu, and why the menus built here have to cope with null actions.
class SessionsOnlyCoreActions : public CoreActions {
 public:
  // The action is a child of this object, not of a menu that lists it, so it survives when a test
  // deletes that menu and can serve the next one.
  explicit SessionsOnlyCoreActions(QObject* parent) : CoreActions(parent), m_sessions(new QAction(this)) {
    m_sessions->setText(QStringLiteral("My Sessions"));
  }
  QAction* optionsAction() const override { return nullptr; }
  QAction* userLoginLogoutAction() const override { return nullptr; }
  QAction* synchronizeAction() const override { return nullptr; }
  QAction* showMeetingsAction() const override { return nullptr; }
  QAction* showTaskBoardAction() const override { return nullptr; }
  QAction* toggleCameraShotsAction() const override { return nullptr; }
  QAction* openMainMenuAction() const override { return nullptr; }
  QAction* toggleDarkModeAction() const override { return nullptr; }
  QAction* showMyUserSessionsAction() const override { return m_sessions; }
  QAction* showAboutDialogAction() const override { return nullptr; }
  QAction* showTestSuitePanelAction() const override { return nullptr; }

 private:
  QAction* m_sessions;
};

QString textOf(const QAction* action) { return action->text(); }

// The title and the visible rows of a menu (sub-menus left out).
QStringList visibleRowsOf(const MMenu* menu) {
  // Titles are gathered in a first pass and actions in a second, so a title comes first in the
  // result wherever it sits among the child widgets. The "# " prefix keeps it from being mistaken
  // for an action with the same text.
  QStringList rows;
  // The title row is no QObject subclass of its own: findChildren cannot tell it apart.
  for (QWidget* widget : menu->findChildren<QWidget*>()) {
    if (auto* title = dynamic_cast<mmenu_impl::MMenuTitleWidget*>(widget)) rows.append("# " + title->label()->text());
  }
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
    // Asks the action, not the cell widget, whether it is visible. A widget in a menu that was
    // never shown counts as invisible, so asking the cell would lose its rows.
    if (cell->action()->isVisible()) rows.append(textOf(cell->action()));
  }
  return rows;
}

// The tool bar's buttons in grid order.
QStringList visibleButtonsOf(const MenuPaneToolBar* toolBar) {
  QStringList buttons;
  auto* grid = qobject_cast<QGridLayout*>(toolBar->layout());
  // Without a grid the list stays empty, so a caller's comparison with expected buttons fails
  // instead of crashing.
  if (!grid) return buttons;
  // Walks the layout items by index. No visibility check is needed because the tool bar takes the
  // button of a hidden action out of the grid, which MenuPaneToolBarTest checks below.
  for (int i = 0; i < grid->count(); ++i) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    Q_UNUSED(row);
    auto* button = qobject_cast<MButton*>(grid->itemAt(i)->widget());
    if (button) buttons.append(textOf(button->action()));
  }
  return buttons;
}

// Searches the whole subtree and returns null both for no match and for several. A non-null result
// therefore also proves that no earlier popup is left over, which is why tests that open several
// popups delete each one before the next.
template <typename T>
T* onlyChild(QWidget* host) {
  QList<T*> found = host->findChildren<T*>();
  return found.size() == 1 ? found.first() : nullptr;
}

class EntityMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    // Accounts and rooms are stored before the peer starts and before alice logs in, so the first
    // sync already brings them to the client.
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    // The private room has no name of its own, so its menu title has to come from the other
    // member: the expected title is "# bob #7102".
    peer->store().addRoom(kPrivateRoom, QString(), false, {kAlice, kBob});
    peer->store().addRoom(kLonelyRoom, QStringLiteral("Lonely"), false, {kAlice});
    ASSERT_TRUE(peer->start());
    window = std::make_unique<QMainWindow>();
    // The main window is the parent and owner of the context; the fixture keeps only a plain
    // pointer to it.
    appContext = new AppContext(window.get());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"), nullptr, appContext);
    // The menus look up users and rooms in the client's local data, so the login and sync must
    // have succeeded before a test opens one.
    ASSERT_TRUE(stack->loginAndSync());
    stack->viewContext->init(new SessionsOnlyCoreActions(stack->viewContext),
                             new OverallMenuMaker(stack->viewContext, stack->viewContext));
    stack->mainWindow()->show();
    QApplication::setActiveWindow(stack->mainWindow());
    nextTurns();
  }

  void TearDown() override {
    // Removes popups a test left open while the view context they were built on still exists. Only
    // direct children are listed: a deeper menu is deleted together with its parent, and deleting
    // it again from this list would be a double delete.
    for (MMenu* menu : host()->findChildren<MMenu*>(Qt::FindDirectChildrenOnly)) delete menu;
    nextTurns();
    // Torn down in reverse order of creation. The stack goes first because it uses the context
    // owned by the window and is connected to the peer.
    stack.reset();
    window.reset();
    peer.reset();
  }

  // The parent widget of the popups, and so the root from which the tests search for them.
  QWidget* host() const { return stack->viewContext->hostWidgetForPopupIn(); }

  // Replaces a stored user with a copy that differs in role, status and modification time, going
  // through the client's engine and not through the peer's store. The assertion only leaves this
  // helper: a caller continues even if the user was not found.
  void setUser(qint64 userId, bool isAdmin, const UserStatus& status) {
    UserEngine* users = stack->engine()->userEngine();
    const User user = users->findUserByUserId(userId);
    ASSERT_FALSE(user.isNull());
    // The modification time moves on by one millisecond so that the copy is newer than the record
    // it replaces. Since the user is read afresh on each call, repeated calls keep raising it.
    users->updateUser(User(user.userId(), user.userName(), user.passwordHash(), status, isAdmin, user.properties(),
                           user.createdUtcMillis(), user.lastModifiedUtcMillis() + 1));
  }

  // Declared before the other members, so it is constructed first and destroyed last: the trust in
  // the test authority covers the whole life of the peer and the stack.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<QMainWindow> window;
  // Owned by the window; it dangles once the window has been reset in TearDown.
  AppContext* appContext = nullptr;
  std::unique_ptr<ViewContextStack> stack;
};

// Each context menu's title and visible rows, and its pane's buttons: the same actions plus the
// last "More" button. Entries of actions not in this build are absent.
TEST_F(EntityMenusTest, EachPopupHoldsItsRowsForAMemberAndAnAdministrator) {
  MenuMaker* menus = stack->viewContext->menuMaker();
  // The rows that open alice's own menu in both roles. An administrator's menu then has "Change My
  // Username" before the rows the two roles share again.
  const QStringList myAccount{"My User Profile", "Copy link to user", "Edit my User Picture"};
  // One entry per popup and role. The rows are written once and serve both checks: whole for the
  // context menu, without the title for the pane. The last field differs by pane: the room and
  // user-in-room panes use three dots, the user pane the single ellipsis character.
  const struct {
    const char* name;
    bool admin;
    std::function<void()> contextMenu;
    std::function<void()> pane;
    QStringList rows;  // title first
    const char* more;
  } cases[] = {
      {"group room", false, [&] { menus->popupRoomContextMenu(kTeamRoom); },
       [&] { menus->popupRoomMenuPane(kTeamRoom); },
       {"# Team #7101", "Pin Room", "Archive Room", "Mute Notifications", "Send Files", "Copy Room Link",
        "Leave this Chat Room", "Permissions", "Clone this Chat Room"},
       "More..."},
      {"private room", false, [&] { menus->popupRoomContextMenu(kPrivateRoom); },
       [&] { menus->popupRoomMenuPane(kPrivateRoom); },
       {"# bob #7102", "Pin Room", "Archive Room", "Mute Notifications", "Send Files", "User Profile", "Call",
        "Send Nudge", "Clear Chat History", "Delete this Room"},
       "More..."},
      {"private room", true, [&] { menus->popupRoomContextMenu(kPrivateRoom); },
       [&] { menus->popupRoomMenuPane(kPrivateRoom); },
       {"# bob #7102", "Pin Room", "Archive Room", "Mute Notifications", "Send Files", "User Profile",
        "User Account Settings", "Call", "Send Nudge", "Clear Chat History", "Delete this Room"},
       "More..."},
      {"my user", false, [&] { menus->popupUserContextMenu(kAlice); }, [&] { menus->popupUserMenuPane(kAlice); },
       QStringList{"# alice"} + myAccount +
           QStringList{"Change My User Password", "Web API Access Token", "Permissions", "My Sessions"},
       "More…"},
      {"my user", true, [&] { menus->popupUserContextMenu(kAlice); }, [&] { menus->popupUserMenuPane(kAlice); },
       QStringList{"# alice"} + myAccount +
           QStringList{"Change My Username", "Change My User Password", "Web API Access Token", "Permissions",
                       "My Sessions"},
       "More…"},
      {"other user", false, [&] { menus->popupUserContextMenu(kBob); }, [&] { menus->popupUserMenuPane(kBob); },
       {"# bob", "User Profile", "Copy link to user", "Permissions"}, "More…"},
      {"other user", true, [&] { menus->popupUserContextMenu(kBob); }, [&] { menus->popupUserMenuPane(kBob); },
       {"# bob", "User Profile", "Copy link to user", "Edit User Picture", "Change Username", "Change User Password",
        "Reset User Password", "Web API Access Token", "Suspend User Account", "Enable \"Admin\" Role",
        "Delete User", "Permissions"},
       "More…"},
      {"user in group room", false, [&] { menus->popupUserInRoomContextMenu(kBob, kTeamRoom); },
       [&] { menus->popupUserInRoomMenuPane(kBob, kTeamRoom); },
       {"# bob #502", "User Profile", "Copy link to user", "Permissions", "Open existing chat", "Send Nudge", "Call"},
       "More..."},
      {"user in group room", true, [&] { menus->popupUserInRoomContextMenu(kBob, kTeamRoom); },
       [&] { menus->popupUserInRoomMenuPane(kBob, kTeamRoom); },
       {"# bob #502", "User Profile", "Copy link to user", "User Account Settings", "Make a room moderator",
        "Remove User from Chat Room", "Permissions", "Open existing chat", "Send Nudge", "Call"},
       "More..."},
      {"user in private room", false, [&] { menus->popupUserInRoomContextMenu(kBob, kPrivateRoom); },
       [&] { menus->popupUserInRoomMenuPane(kBob, kPrivateRoom); },
       {"# bob #502", "User Profile", "Copy link to user", "Send Nudge", "Call"}, "More..."},
      {"user in private room", true, [&] { menus->popupUserInRoomContextMenu(kBob, kPrivateRoom); },
       [&] { menus->popupUserInRoomMenuPane(kBob, kPrivateRoom); },
       {"# bob #502", "User Profile", "Copy link to user", "User Account Settings", "Send Nudge", "Call"},
       "More..."},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(std::string(expected.name) + (expected.admin ? " (administrator)" : " (member)"));
    // The role is set for each case, even when it does not change, so no case depends on the one
    // before it. The turns that follow let the change be delivered before the menu is built.
    setUser(kAlice, expected.admin, UserStatus::Active);
    nextTurns();
    expected.contextMenu();
    nextTurns();
    MMenu* menu = onlyChild<MMenu>(host());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->isCenterAligned()) << "at the cursor";
    EXPECT_EQ(visibleRowsOf(menu), expected.rows);
    // The menu has to be gone before the pane opens; otherwise the next search would find two
    // menus and return null.
    delete menu;
    nextTurns();

    expected.pane();
    nextTurns();
    MMenu* paneMenu = onlyChild<MMenu>(host());
    ASSERT_NE(paneMenu, nullptr);
    // The alignment tells the two popups apart: a pane is centred, while the context menu above is
    // not.
    EXPECT_TRUE(paneMenu->isCenterAligned());
    MenuPaneToolBar* toolBar = onlyChild<MenuPaneToolBar>(paneMenu);
    ASSERT_NE(toolBar, nullptr);
    // Dropping the title and appending the "More" text gives the expected buttons. For bob seen by
    // a plain member, the three rows "User Profile", "Copy link to user" and "Permissions" become
    // four buttons ending in "More…". The text is decoded as UTF-8 because of the ellipsis
    // character.
    EXPECT_EQ(visibleButtonsOf(toolBar), expected.rows.mid(1) + QStringList{QString::fromUtf8(expected.more)});
    delete paneMenu;
    nextTurns();
  }
}

// The room pane and the user-in-room pane end in "More..." in every language; the user pane's
// "More" is translated and followed by an ellipsis.
TEST_F(EntityMenusTest, ThePanesMoreButtons) {
  MenuMaker* menus = stack->viewContext->menuMaker();
  // Opens a pane, reads its last button and deletes the pane again, so it can be called
  // repeatedly. If the pane or its tool bar is missing it returns an empty string, which then
  // fails the caller's comparison; a fatal assertion cannot be used in a lambda that returns a
  // value.
  const auto lastButton = [&](const std::function<void()>& pane) {
    pane();
    nextTurns();
    MMenu* paneMenu = onlyChild<MMenu>(host());
    if (!paneMenu) return QString();
    MenuPaneToolBar* toolBar = onlyChild<MenuPaneToolBar>(paneMenu);
    const QStringList buttons = toolBar ? visibleButtonsOf(toolBar) : QStringList();
    const QString last = buttons.isEmpty() ? QString() : buttons.last();
    delete paneMenu;
    nextTurns();
    return last;
  };
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    // The guard lives for one pass of the loop, so the three panes below are built under the same
    // language.
    DisplayLanguageGuard guard(language);
    EXPECT_EQ(lastButton([&] { menus->popupRoomMenuPane(kTeamRoom); }), "More...") << int(language);
    EXPECT_EQ(lastButton([&] { menus->popupUserInRoomMenuPane(kBob, kTeamRoom); }), "More...") << int(language);
    const QString userMore = lastButton([&] { menus->popupUserMenuPane(kBob); });
    EXPECT_TRUE(userMore.endsWith(QChar(0x2026))) << int(language);
    // Compares two truth values, which covers both directions: English must give exactly "More…",
    // and any other language must give something else. A language that kept the English text would
    // make the left side true and the right side false.
    EXPECT_EQ(userMore == QString::fromUtf8("More…"), language == Tr::English) << int(language);
  }
}

// Asks for the actions directly, without opening a popup, using ids that are not stored. Either
// half of a user-in-room pair being unknown is enough to give an empty result.
TEST_F(EntityMenusTest, UnknownEntitiesGiveMenusWithoutEntries) {
  EXPECT_TRUE(RoomContextMenu::determineActions(9999, stack->viewContext, nullptr).isEmpty());
  EXPECT_TRUE(UserInRoomContextMenu::determineActions(9999, kTeamRoom, stack->viewContext, nullptr).isEmpty());
  EXPECT_TRUE(UserInRoomContextMenu::determineActions(kBob, 9999, stack->viewContext, nullptr).isEmpty());
  // The team room is stored but is a group room, so the function for private rooms has nothing to
  // offer for it.
  EXPECT_TRUE(RoomContextMenu::determinePrivateRoomActions(kTeamRoom, stack->viewContext, nullptr).isEmpty());
  UserContextMenu menu(9999, stack->viewContext, nullptr);
  // The helper also lists titles, so an empty result means that not even a title row was made for
  // the unknown user.
  EXPECT_TRUE(visibleRowsOf(&menu).isEmpty());
}

// The accent is tied to the life of the object, not to its being shown: the menu and the pane are
// only constructed and deleted here. No event loop turn lies between, so the accent has to be set
// and released at once.
TEST_F(EntityMenusTest, AMenuAndAPaneAccentTheirEntityWhileTheyExist) {
  EntityAccents* accents = EntityAccents::instance(stack->viewContext);
  auto* menu = new RoomContextMenu(kTeamRoom, stack->viewContext, nullptr);
  EXPECT_TRUE(accents->isEntityAccented(EntityType::Room, kTeamRoom));
  delete menu;
  EXPECT_FALSE(accents->isEntityAccented(EntityType::Room, kTeamRoom));
  auto* pane = new UserMenuPane(kBob, stack->viewContext);
  EXPECT_TRUE(accents->isEntityAccented(EntityType::User, kBob));
  delete pane;
  EXPECT_FALSE(accents->isEntityAccented(EntityType::User, kBob));
}

TEST_F(EntityMenusTest, AUserPaneClosesWithItsPopupWhenTheUsersDeletionBegins) {
  stack->viewContext->menuMaker()->popupUserMenuPane(kBob);
  nextTurns();
  // A QPointer becomes null when its object is destroyed, so the test can ask later whether the
  // popup still exists without touching freed memory.
  QPointer<MMenu> menu = onlyChild<MMenu>(host());
  ASSERT_FALSE(menu.isNull());
  QPointer<UserMenuPane> pane = onlyChild<UserMenuPane>(menu);
  ASSERT_FALSE(pane.isNull());
  // Taken before the status changes, while the pane is still open.
  writeScreenshot(menu->window(), QStringLiteral("user-menu-pane"));
  setUser(kBob, false, UserStatus::Suspended);
  nextTurns();
  EXPECT_FALSE(pane.isNull()) << "a suspension keeps it";
  // The same kind of update as the suspension above, with only the status differing, so it is the
  // start of the deletion that closes the pane and the menu around it.
  setUser(kBob, false, UserStatus::DeletionInProgress);
  nextTurns();
  EXPECT_TRUE(pane.isNull());
  EXPECT_TRUE(menu.isNull());
}

TEST_F(EntityMenusTest, AUserInRoomPaneClosesWhenTheMembershipEnds) {
  stack->viewContext->menuMaker()->popupUserInRoomMenuPane(kBob, kTeamRoom);
  nextTurns();
  QPointer<MMenu> menu = onlyChild<MMenu>(host());
  ASSERT_FALSE(menu.isNull());
  QPointer<UserInRoomMenuPane> pane = onlyChild<UserInRoomMenuPane>(menu);
  ASSERT_FALSE(pane.isNull());
  peer->removeRoomMember(kTeamRoom, kBob);
  // The membership ends at the peer; the change reaches the local data over the connection.
  EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isNull(); }, 5000));
  EXPECT_TRUE(pane.isNull());
  EXPECT_TRUE(menu.isNull());
}

TEST_F(EntityMenusTest, APrivateRoomWithoutPeerHasNoPeerEntriesAndAnEmptyPicturePlace) {
  QObject owner;
  const QList<QList<QAction*>> sections = RoomContextMenu::determineActions(kLonelyRoom, stack->viewContext, &owner);
  // These loops only prove that the peer's entries are absent and would also pass on an empty
  // list. The exact button list at the end of the test shows that the room's own entries remain.
  for (const QList<QAction*>& section : sections) {
    for (const QAction* action : section) {
      EXPECT_NE(action->text(), QStringLiteral("User Profile"));
      EXPECT_NE(action->text(), QStringLiteral("Call"));
    }
  }
  RoomMenuPane pane(kLonelyRoom, stack->viewContext);
  const QList<QWidget*> children = pane.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Checked before the first child is read. The count shows that the picture's place is kept even
  // when there is no peer to show.
  ASSERT_EQ(children.size(), 3) << "placeholder, name, tool bar";
  // Comparing the meta-object demands a plain QWidget: a picture widget class with its own
  // meta-object would fail here.
  EXPECT_EQ(children.first()->metaObject(), &QWidget::staticMetaObject);
  // Only the room's own entries: no peer's.
  EXPECT_EQ(visibleButtonsOf(pane.toolBar()), (QStringList{"Pin Room", "Archive Room", "Mute Notifications",
                                                          "Send Files", "Clear Chat History", "Delete this Room",
                                                          "More..."}));
}

TEST_F(EntityMenusTest, ThePanesLastButtonOpensTheMatchingContextMenu) {
  stack->viewContext->menuMaker()->popupUserInRoomMenuPane(kBob, kTeamRoom);
  nextTurns();
  UserInRoomMenuPane* pane = onlyChild<UserInRoomMenuPane>(host());
  ASSERT_NE(pane, nullptr);
  // Child objects are listed in the order they were added, so the last direct child is taken as
  // the "More" button. The icon check below confirms the choice before the action is triggered.
  QList<MButton*> buttons = pane->toolBar()->findChildren<MButton*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(buttons.isEmpty());
  EXPECT_EQ(MAction::svgIcon(buttons.last()->action()), Glyphs::threeDotMenu());
  buttons.last()->action()->trigger();
  nextTurns();
  // Searches for the specific menu class because the pane's own popup is also an MMenu and could
  // still be among the host's children.
  QList<UserInRoomContextMenu*> menus = host()->findChildren<UserInRoomContextMenu*>();
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(visibleRowsOf(menus.first()).first(), QStringLiteral("# bob #502"));
}

TEST_F(EntityMenusTest, ARoomPaneShowsTheRoomsSquarePictureNameAndButtons) {
  stack->viewContext->menuMaker()->popupRoomMenuPane(kTeamRoom);
  nextTurns();
  MMenu* menu = onlyChild<MMenu>(host());
  ASSERT_NE(menu, nullptr);
  RoomMenuPane* pane = onlyChild<RoomMenuPane>(menu);
  ASSERT_NE(pane, nullptr);
  // The picture is the pane's first direct child, in the same place as the empty placeholder of a
  // private room without peer.
  QWidget* picture = pane->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first();
  EXPECT_EQ(picture->metaObject()->className(), QByteArray("PublicRoomPictureWidget"));
  // Equal minimum and maximum sizes mean that the layout can neither stretch nor squeeze the
  // picture.
  EXPECT_EQ(picture->minimumSize(), picture->maximumSize());
  // Only a lower bound, since a name or tool bar wider than 140 device-independent pixels makes
  // the picture wider too.
  EXPECT_GE(picture->minimumWidth(), DpiInfo(pane).dipToLogicalX(140));
  EXPECT_EQ(picture->minimumWidth(), picture->minimumHeight());
  writeScreenshot(menu->window(), QStringLiteral("room-menu-pane"));
}

}  // namespace
}  // namespace entity_menus_test

namespace entity_menus_test {
namespace {

// With five buttons per row, the visible button at position i belongs in column i % 5 and row i /
// 5, so position 12 lands in column 2, row 2. Hiding an action lowers the position of those after
// it by one.
TEST(MenuPaneToolBarTest, ButtonsGoFivePerRowAndCloseUpWhenOneHides) {
  QWidget pane;
  auto* toolBar = new MenuPaneToolBar(&pane);
  QList<QAction*> actions;
  // The actions belong to the tool bar and the tool bar to the pane on the stack, so everything is
  // freed when the test ends.
  for (int i = 0; i < 13; ++i) actions.append(new QAction(QString::number(i), toolBar));
  toolBar->addActions(actions);
  // Finds the cell by the action's text and returns it as (column, row), or (-1, -1) if no button
  // in the grid matches. A button showing text of its own is not accepted, so the lookups also
  // check that the buttons carry none.
  const auto cellOfAction = [toolBar](int index) {
    auto* grid = qobject_cast<QGridLayout*>(toolBar->layout());
    for (int i = 0; grid && i < grid->count(); ++i) {
      auto* button = qobject_cast<MButton*>(grid->itemAt(i)->widget());
      if (button && button->text().isEmpty() && button->action()->text() == QString::number(index)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
      }
    }
    return QPoint(-1, -1);
  };
  EXPECT_EQ(toolBar->findChildren<MButton*>(Qt::FindDirectChildrenOnly).size(), 13);
  EXPECT_EQ(cellOfAction(0), QPoint(0, 0));
  EXPECT_EQ(cellOfAction(4), QPoint(4, 0));
  EXPECT_EQ(cellOfAction(5), QPoint(0, 1));
  EXPECT_EQ(cellOfAction(12), QPoint(2, 2)) << "rows of 5, 5 and 3";
  EXPECT_EQ(toolBar->layout()->contentsMargins(), QMargins());
  EXPECT_EQ(qobject_cast<QGridLayout*>(toolBar->layout())->horizontalSpacing(), DpiInfo(toolBar).dipToLogicalX(4));

  actions.at(3)->setVisible(false);
  // The button must have left the grid, not merely be hidden in its cell. The check follows
  // directly, so the tool bar has to rearrange itself without waiting for the event loop.
  EXPECT_EQ(cellOfAction(3), QPoint(-1, -1));
  EXPECT_EQ(cellOfAction(4), QPoint(3, 0)) << "the buttons after it move up one place";
  EXPECT_EQ(cellOfAction(5), QPoint(4, 0));
  // The last action is now at position 11, which is column 1 of row 2.
  EXPECT_EQ(cellOfAction(12), QPoint(1, 2));
  actions.at(3)->setVisible(true);
  // A button shown again returns to its old place among the others and is not appended at the end.
  EXPECT_EQ(cellOfAction(3), QPoint(3, 0));
  EXPECT_EQ(cellOfAction(12), QPoint(2, 2));
}

TEST(AbstractMenuPaneTest, ThePictureIsASquareAsWideAsTheWidestChildAndAtLeast140) {
  // One width lies below the 140 minimum and one above it. Without display scaling the expected
  // sides are 140 and 300.
  for (int wideChild : {60, 300}) {
    SCOPED_TRACE(wideChild);
    AbstractMenuPane pane;
    auto* layout = new QVBoxLayout(&pane);
    auto* picture = new QWidget(&pane);
    // A child's own minimum size hint counts: a layout around a widget of that minimum width.
    auto* wide = new QWidget(&pane);
    auto* inner = new QWidget(wide);
    inner->setMinimumWidth(wideChild);
    auto* wideLayout = new QVBoxLayout(wide);
    // Margins would be added to the hint of the outer widget, and its width would no longer equal
    // the tested value.
    wideLayout->setContentsMargins(0, 0, 0, 0);
    wideLayout->addWidget(inner);
    layout->addWidget(picture, 1);
    layout->addWidget(wide);
    // The hint is requested before the picture's size is read, and the pane is never shown, so the
    // square must be in place without a visible layout pass.
    const QSize hint = pane.sizeHint();
    EXPECT_EQ(hint, pane.minimumSizeHint());
    // The minimum is scaled to the display while the child's width is in logical pixels already,
    // so the larger of the two is taken after the conversion.
    const int side = qMax(DpiInfo(&pane).dipToLogicalX(140), wideChild);
    EXPECT_EQ(picture->minimumSize(), QSize(side, side));
    EXPECT_EQ(picture->maximumSize(), QSize(side, side));
    // The pane's height also has to hold the wide child below the picture and the layout's margins
    // and spacing, so the side is only a lower bound.
    EXPECT_GE(hint.height(), side);
  }
}

}  // namespace
}  // namespace entity_menus_test
