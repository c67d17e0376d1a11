// The menus of a profile logged in to the protocol peer: which actions each menu bar and the main
// context menu hold and in what order, the own user's profile and account settings among them, and
// the Administration entry that follows the own user's administrator rights while it exists.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <memory>

#include "ViewContextFixture.h"
#include "app/overall_menu_maker/OverallMenuMaker.h"
#include "app/overall_menu_maker/impl/Menus.h"
#include "engine/UserEngine.h"
#include "look/Glyphs.h"
#include "views/user_actions/UserActions.h"
#include "model_types/User.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/GlobalActions.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/MMenu.h"

namespace overall_menu_maker_test {
namespace {

using overall_menu_maker_impl::AdministrationMenuActionHandler;
using overall_menu_maker_impl::MainContextMenu;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// The name serves as both text and object name, so a failed comparison shows it whichever of the
// two is read. The parent owns the action, so no caller deletes it.
QAction* named(QObject* parent, const char* name) {
  auto* action = new QAction(QString::fromLatin1(name), parent);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// Stands in for the application-wide actions with plain named ones. Nothing is connected to them
// here, so the expected menus can be written as lists of short names.
class NamedGlobalActions : public GlobalActions {
 public:
  // The default initialisers of the members below run before this body, so the single actions
  // already exist when the three view modes are added. The group keeps its adding order, which is
  // the order the View menu is expected to show: single, split, mobile.
  explicit NamedGlobalActions(QObject* parent) : GlobalActions(parent), m_viewModes(new QActionGroup(this)) {
    for (const char* name : {"single", "split", "mobile"}) m_viewModes->addAction(named(this, name));
  }
  QAction* showHideMainWindowAction() const override { return m_showHide; }
  QAction* quitAction() const override { return m_quit; }
  QAction* openUserManual() const override { return m_manual; }
  QAction* showLogAction() const override { return m_log; }
  QAction* simulateClientCrashAction() const override { return m_crash; }
  QAction* showApplicationProfilesAction() const override { return m_profiles; }
  QAction* clearLocalStorageAction() const override { return m_clearDisk; }
  QAction* clearCacheInRamAction() const override { return m_clearRam; }
  QAction* toggleMainMenuVisibilityAction() const override { return m_mainMenu; }
  QAction* toggleStatusBarVisibilityAction() const override { return m_statusBar; }
  // Handed out as a group, not as one action: the View menu is expected to spread it into three
  // entries.
  QActionGroup* switchViewModeActionGroup() const override { return m_viewModes; }
  QAction* setDisplayLanguageAction() const override { return m_language; }
  QAction* checkForUpdatesAction() const override { return m_updates; }
  QAction* openSendFeedbackURL() const override { return m_feedback; }

 private:
  // Gives the member initialisers the plain QObject pointer they pass as parent. The base class is
  // fully built by the time they run, so taking children is already possible.
  QObject* self() { return this; }
  QActionGroup* m_viewModes;
  QAction* m_showHide = named(self(), "showHide");
  QAction* m_quit = named(self(), "quit");
  QAction* m_manual = named(self(), "manual");
  QAction* m_log = named(self(), "log");
  QAction* m_crash = named(self(), "crash");
  QAction* m_profiles = named(self(), "profiles");
  QAction* m_clearDisk = named(self(), "clearDisk");
  QAction* m_clearRam = named(self(), "clearRam");
  QAction* m_mainMenu = named(self(), "mainMenu");
  QAction* m_statusBar = named(self(), "statusBar");
  QAction* m_language = named(self(), "language");
  QAction* m_updates = named(self(), "updates");
  QAction* m_feedback = named(self(), "feedback");
};

// The counterpart for the actions that belong to one profile. A new one is needed for each view
// context, which is why the test with a second user makes its own.
class NamedCoreActions : public CoreActions {
 public:
  explicit NamedCoreActions(QObject* parent) : CoreActions(parent) {}
  QAction* optionsAction() const override { return m_options; }
  QAction* userLoginLogoutAction() const override { return m_login; }
  QAction* synchronizeAction() const override { return m_sync; }
  QAction* showMeetingsAction() const override { return m_meetings; }
  QAction* showTaskBoardAction() const override { return m_taskBoard; }
  QAction* toggleCameraShotsAction() const override { return m_camera; }
  QAction* openMainMenuAction() const override { return m_mainMenu; }
  QAction* toggleDarkModeAction() const override { return m_darkMode; }
  QAction* showMyUserSessionsAction() const override { return m_sessions; }
  QAction* showAboutDialogAction() const override { return m_about; }
  QAction* showTestSuitePanelAction() const override { return m_testSuite; }

 private:
  QObject* self() { return this; }
  QAction* m_options = named(self(), "options");
  QAction* m_login = named(self(), "login");
  QAction* m_sync = named(self(), "sync");
  QAction* m_meetings = named(self(), "meetings");
  QAction* m_taskBoard = named(self(), "taskBoard");
  QAction* m_camera = named(self(), "camera");
  // Named differently from the member because "mainMenu" is already the name of an action in
  // NamedGlobalActions. With equal names a list could not tell which of the two a menu holds.
  QAction* m_mainMenu = named(self(), "openMainMenu");
  QAction* m_darkMode = named(self(), "darkMode");
  QAction* m_sessions = named(self(), "sessions");
  QAction* m_about = named(self(), "about");
  QAction* m_testSuite = named(self(), "testSuite");
};

// A menu as names (texts for unnamed actions), "-" for a separator.
QStringList entriesOf(const QMenu* menu) {
  QStringList entries;
  // Hidden actions are listed too, as actions() does not look at visibility.
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries.append(QStringLiteral("-"));
    } else {
      entries.append(action->objectName().isEmpty() ? action->text() : action->objectName());
    }
  }
  return entries;
}

// Titles of hidden menus are included: "Administration" is listed even for a user who may not see
// it.
QStringList titlesOf(const QMenuBar* bar) {
  QStringList titles;
  for (QAction* action : bar->actions()) titles.append(action->text());
  return titles;
}

// Matches the whole text exactly and takes the first hit. An unknown title gives a null pointer,
// so a caller that cannot rely on the title has to check the result before using it.
QMenu* menuOf(const QMenuBar* bar, const QString& title) {
  for (QAction* action : bar->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// The rows of a pop-up menu (not of its sub-menus), by the names of their actions or texts.
QStringList rowsOf(const MMenu* menu) {
  QStringList rows;
  // findChildren searches the whole tree below the menu, so the cells of sub-menus turn up here as
  // well and have to be sorted out.
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
    // Climbs to the nearest menu above the cell. For the "manual" cell of the Help sub-menu that
    // is Help, so the main menu skips it, while the "Help" row itself is counted for the main
    // menu.
    const QWidget* owner = cell->parentWidget();
    while (owner && !qobject_cast<const MMenu*>(owner)) owner = owner->parentWidget();
    if (owner != menu) continue;
    rows.append(cell->action()->objectName().isEmpty() ? cell->action()->text() : cell->action()->objectName());
  }
  return rows;
}

// Logs alice in to a peer of the test's own and gives her view context the named actions. The raw
// pointers are not deleted by the fixture: they are created with the window, the application
// context or the view context as their parent argument.
class OverallMenuMakerTest : public ::testing::Test {
 protected:
  // The order matters: the peer has the account and is running before the stack logs in, and the
  // application context has its actions before the stack receives it. A failed assertion here
  // makes the test framework skip the test body, so the tests can use these members unchecked.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    ASSERT_TRUE(peer->start());
    window = std::make_unique<QMainWindow>();
    appContext = new AppContext(window.get());
    globalActions = new NamedGlobalActions(appContext);
    appContext->init(globalActions);
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"), nullptr, appContext);
    ASSERT_TRUE(stack->loginAndSync());
    coreActions = new NamedCoreActions(stack->viewContext);
    menuMaker = new OverallMenuMaker(stack->viewContext, stack->viewContext);
    // From here on the view context hands out this menu maker, which the context menu tests reach
    // through menuMaker().
    stack->viewContext->init(coreActions, menuMaker);
  }

  // Events still pending are delivered while their receivers exist. Then the parts go in the
  // reverse order of their making: the stack uses the window's context and the peer, so it has to
  // go first.
  void TearDown() override {
    nextTurns();
    stack.reset();
    window.reset();
    peer.reset();
  }

  // Replaces the own user in the engine by a copy that differs in status, administrator flag and
  // modification time. The failed assertion would leave this helper only, not the test that called
  // it.
  void setMyAdminRights(bool isAdmin, const UserStatus& status) {
    UserEngine* users = stack->engine()->userEngine();
    const User me = users->findUserByUserId(kAlice);
    ASSERT_FALSE(me.isNull());
    // The modification time moves on by one millisecond from that of the user just read, so the
    // copy is newer than what it replaces, even when a test calls this several times in a row.
    users->updateUser(User(me.userId(), me.userName(), me.passwordHash(), status, isAdmin, me.properties(),
                           me.createdUtcMillis(), me.lastModifiedUtcMillis() + 1));
  }

  // Declared first, so it is made before the other members and destroyed after them. The peer's
  // certificate authority is thereby in place for the whole life of the peer and its clients.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<QMainWindow> window;
  AppContext* appContext = nullptr;
  NamedGlobalActions* globalActions = nullptr;
  std::unique_ptr<ViewContextStack> stack;
  NamedCoreActions* coreActions = nullptr;
  OverallMenuMaker* menuMaker = nullptr;
};

TEST_F(OverallMenuMakerTest, TheMainWidgetBarHoldsItsMenusInOrder) {
  QWidget parent;
  // The bar is declared after its parent widget and so destroyed before it. In the opposite order
  // the parent would delete its child bar first and the pointer would delete it again.
  std::unique_ptr<QMenuBar> bar(OverallMenuMaker::createMainWidgetMenuBar(stack->viewContext, &parent));
  // The extra parentheses keep the commas of the braced list from splitting it into several macro
  // arguments.
  EXPECT_EQ(titlesOf(bar.get()), (QStringList{"File", "View", "Tools", "Administration", "Help"}));
  // The profile's shared user administration actions, the permissions common to all users, the
  // server's health and the server's options; the menu shows for active administrators only.
  QMenu* administration = menuOf(bar.get(), QStringLiteral("Administration"));
  ASSERT_NE(administration, nullptr);
  // Thirteen is three user entries (create, manage, permissions) plus the ten checked below, two
  // of them separators. The fixed size also makes the access by index that follows valid.
  ASSERT_EQ(administration->actions().size(), 13);
  // Compares pointers, not texts: the menu has to hold the view context's shared actions
  // themselves, and look-alikes would fail.
  EXPECT_EQ(administration->actions().mid(0, 2), (QList<QAction*>{UserActions::createUserAction(stack->viewContext),
                                                                  UserActions::manageUsersAction(stack->viewContext)}));
  EXPECT_EQ(administration->actions().at(2)->text(), QStringLiteral("Permissions"));
  QStringList server;
  for (QAction* action : administration->actions().mid(3)) {
    server.append(action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  EXPECT_EQ(server, (QStringList{"-", "Server Health", "Server Crash Reports", "Simulate Server Crash", "-",
                                 "Directory Server", "Server-side SSL Options", "Push Notifications",
                                 "SMTP server options", "User Self-Registration"}));
  EXPECT_FALSE(administration->menuAction()->isVisible()) << "not an administrator";
  // The own user's profile and every one of the own user's account settings, in their order.
  UserActions* own = UserActions::instance(kAlice, stack->viewContext);
  QStringList accountSettings;
  for (QAction* action : own->userAccountSettingsActions()) accountSettings.append(action->text());
  // The count guards the Tools list below, which is built from these same settings and would also
  // match if they were empty.
  ASSERT_EQ(accountSettings.size(), 11);
  const struct {
    const char* title;
    QStringList entries;
  } menus[] = {
      {"File",
       {"Create Private Chat", "CreatePublicRoomAction", "-", "My User Profile", "profiles", "-", "sessions", "-",
        "login", "quit"}},
      {"View", {"darkMode", "-", "statusBar", "-", "single", "split", "mobile", "-", "language"}},
      {"Tools", QStringList{"meetings", "taskBoard", "-", "sync", "clearDisk", "clearRam", "-"} + accountSettings +
                    QStringList{"-", "options"}},
      {"Help", {"manual", "-", "log", "crash", "testSuite", "-", "updates", "feedback", "about"}},
  };
  for (const auto& expected : menus) {
    SCOPED_TRACE(expected.title);
    QMenu* menu = menuOf(bar.get(), QString::fromLatin1(expected.title));
    ASSERT_NE(menu, nullptr);
    // The menus belong to the widget given by the caller and not to the bar, so deleting the bar
    // does not delete them.
    EXPECT_EQ(menu->parent(), &parent);
    EXPECT_EQ(entriesOf(menu), expected.entries);
    EXPECT_TRUE(menu->separatorsCollapsible()) << "separators of left-out entries do not show";
  }
  // Index 3 follows the two chat entries and the first separator. The list above compared the
  // text; this proves that it is the user's shared action.
  EXPECT_EQ(menuOf(bar.get(), "File")->actions().at(3), own->openUserProfileAction());
  // Seven entries come before the settings in Tools: meetings, taskBoard, a separator, sync,
  // clearDisk, clearRam and another separator. So the eleven settings take the indexes 7 to 17.
  EXPECT_EQ(menuOf(bar.get(), "Tools")->actions().mid(7, accountSettings.size()), own->userAccountSettingsActions());
}

TEST_F(OverallMenuMakerTest, TheOwnProfileJoinsTheFileMenuOfTheBarBuiltOnceTheOwnUserIsKnown) {
  ViewContextStack bobs(peer->serverAddress(), QStringLiteral("bob"), nullptr, appContext);
  // Initialised before the login, unlike alice's context in SetUp, because a menu bar is built
  // here while the own user is still unknown.
  bobs.viewContext->init(new NamedCoreActions(bobs.viewContext), new OverallMenuMaker(bobs.viewContext, bobs.viewContext));
  peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
  QWidget parent;
  ASSERT_TRUE(bobs.viewContext->model()->myUser().isNull());
  std::unique_ptr<QMenuBar> before(OverallMenuMaker::createMainWidgetMenuBar(bobs.viewContext, &parent));
  // Compared with alice's File menu just one entry is missing, the own profile. "profiles" moves
  // up to index 3 and the separators stay as they are.
  EXPECT_EQ(entriesOf(menuOf(before.get(), "File")),
            (QStringList{"Create Private Chat", "CreatePublicRoomAction", "-", "profiles", "-", "sessions", "-", "login",
                         "quit"}));

  ASSERT_TRUE(bobs.loginAndSync());
  ASSERT_FALSE(bobs.viewContext->model()->myUser().isNull());
  // A new bar is built after the login; the earlier one is not expected to change.
  std::unique_ptr<QMenuBar> after(OverallMenuMaker::createMainWidgetMenuBar(bobs.viewContext, &parent));
  const QList<QAction*> file = menuOf(after.get(), "File")->actions();
  ASSERT_GT(file.size(), 3);
  EXPECT_EQ(file.at(3), UserActions::instance(kBob, bobs.viewContext)->openUserProfileAction());
  EXPECT_EQ(file.at(3)->text(), QStringLiteral("My User Profile"));
  nextTurns();
}

TEST_F(OverallMenuMakerTest, TheWelcomeBarHoldsOnlyApplicationWideActions) {
  QWidget parent;
  // Takes the application's actions alone and no view context, so this bar can be built without a
  // profile.
  std::unique_ptr<QMenuBar> bar(OverallMenuMaker::createWelcomeWidgetMenuBar(globalActions, &parent));
  EXPECT_EQ(titlesOf(bar.get()), (QStringList{"File", "View", "Tools", "Help"}));
  EXPECT_EQ(entriesOf(menuOf(bar.get(), "File")), (QStringList{"profiles", "-", "quit"}));
  EXPECT_EQ(entriesOf(menuOf(bar.get(), "View")), QStringList{"statusBar"});
  EXPECT_EQ(entriesOf(menuOf(bar.get(), "Tools")), QStringList{"clearDisk"});
  EXPECT_EQ(entriesOf(menuOf(bar.get(), "Help")), (QStringList{"manual", "-", "log", "crash"}));
}

TEST_F(OverallMenuMakerTest, TheMainContextMenuPopsUpWithItsEntriesAndHelp) {
  stack->viewContext->menuMaker()->popupMainContextMenu();
  nextTurns();
  // Over the profile's own window, the active one.
  QList<MainContextMenu*> menus = stack->mainWindow()->findChildren<MainContextMenu*>();
  // Exactly one menu is expected, which also makes first() valid.
  ASSERT_EQ(menus.size(), 1);
  MainContextMenu* menu = menus.first();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(rowsOf(menu), (QStringList{"Create Private Chat", "CreatePublicRoomAction", "My User Profile", "profiles",
                                       "sessions", "options", "Help", "language"}));
  EXPECT_TRUE(menu->actions().contains(UserActions::instance(kAlice, stack->viewContext)->openUserProfileAction()));
  // Not an administrator as it opened: no administration submenu, whatever happens while it is open.
  QList<MMenu*> subMenus = menu->findChildren<MMenu*>(Qt::FindDirectChildrenOnly);
  // The one direct sub-menu is Help. Searching direct children only keeps menus nested deeper out
  // of the count.
  ASSERT_EQ(subMenus.size(), 1);
  // The rights change while the menu is open. Unlike the entry in the menu bar, which follows the
  // user, this menu keeps what it decided on when it opened.
  setMyAdminRights(true, UserStatus::Active);
  nextTurns();
  EXPECT_EQ(menu->findChildren<MMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_FALSE(rowsOf(menu).contains(QStringLiteral("Administration")));
  MMenu* help = subMenus.last();
  EXPECT_EQ(help->menuAction()->text(), QStringLiteral("Help"));
  EXPECT_EQ(MAction::svgIcon(help->menuAction()), Glyphs::questionCircle());
  EXPECT_EQ(rowsOf(help), (QStringList{"manual", "log", "crash", "about"}));
  // Deleted here, so the open menu is gone before TearDown destroys the stack whose actions it
  // shows.
  delete menu;
}

TEST_F(OverallMenuMakerTest, AnAdministratorsMainContextMenuHasTheAdministrationSubMenu) {
  // The rights have to be set before the menu pops up, since it decides on the sub-menu at that
  // moment.
  setMyAdminRights(true, UserStatus::Active);
  stack->viewContext->menuMaker()->popupMainContextMenu();
  nextTurns();
  QList<MainContextMenu*> menus = stack->mainWindow()->findChildren<MainContextMenu*>();
  ASSERT_EQ(menus.size(), 1);
  QList<MMenu*> subMenus = menus.first()->findChildren<MMenu*>(Qt::FindDirectChildrenOnly);
  // Administration comes first and Help second, so first() below is the administration menu.
  ASSERT_EQ(subMenus.size(), 2);
  MMenu* administration = subMenus.first();
  EXPECT_EQ(administration->menuAction()->text(), QStringLiteral("Administration"));
  EXPECT_EQ(MAction::svgIcon(administration->menuAction()), Glyphs::admin());
  QStringList rows = rowsOf(administration);
  // Ten rows against thirteen entries in the menu bar: the two separators are no rows, and
  // creating a user is left out.
  ASSERT_EQ(rows.size(), 10);
  // rowsOf prefers the object name, so the comparison has to use it as well and not the text.
  EXPECT_EQ(rows.first(), UserActions::manageUsersAction(stack->viewContext)->objectName());
  EXPECT_EQ(rows.at(1), QStringLiteral("Permissions"));
  // The server's health and options follow, from the profile's administrator action set.
  EXPECT_EQ(rows.mid(2), (QStringList{"Server Health", "Server Crash Reports", "Simulate Server Crash",
                                      "Directory Server", "Server-side SSL Options", "Push Notifications",
                                      "SMTP server options", "User Self-Registration"}));
  delete menus.first();
}

TEST_F(OverallMenuMakerTest, TheAdministrationEntryFollowsTheOwnUsersRightsWhileItExists) {
  QAction action;
  // The handler becomes a child of the action and is deleted with it at the end of the test, while
  // the stack it follows still exists.
  auto* handler = new AdministrationMenuActionHandler(stack->viewContext, &action);
  EXPECT_EQ(handler->parent(), &action);
  EXPECT_EQ(action.text(), QStringLiteral("Administration"));
  EXPECT_FALSE(action.isVisible()) << "not an administrator";

  setMyAdminRights(true, UserStatus::Active);
  nextTurns();
  EXPECT_TRUE(action.isVisible());
  // The administrator flag stays set and just the status changes, which shows that the entry needs
  // both: the flag and an active user.
  setMyAdminRights(true, UserStatus::Suspended);
  nextTurns();
  EXPECT_FALSE(action.isVisible()) << "a suspended administrator";
  setMyAdminRights(true, UserStatus::Active);
  nextTurns();
  EXPECT_TRUE(action.isVisible());
  // The opposite case: the user stays active and loses the flag.
  setMyAdminRights(false, UserStatus::Active);
  nextTurns();
  EXPECT_FALSE(action.isVisible());
}

}  // namespace
}  // namespace overall_menu_maker_test
