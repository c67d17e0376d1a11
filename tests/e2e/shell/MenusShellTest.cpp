// The menus of the real main window, as its menu handler installs them for alice, an active
// administrator logged in to the protocol peer through the login form: the own profile in the File
// menu and in the main context menu, the own account settings in the Tools menu, and the server's
// health first among the server's entries; the own profile chosen in the File menu opens alice's
// profile.
#include <QMenu>
#include <QMenuBar>

#include "PeerThreadShellFixture.h"
#include "app/overall_menu_maker/impl/Menus.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "model/Model.h"
#include "network/Network.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/GlobalActions.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/UserActions.h"
#include "views/user_actions/impl/UserProfileDialog.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mmenu/MMenu.h"

namespace shell_test {
namespace {

using overall_menu_maker_impl::MainContextMenu;
using user_actions_impl::UserProfileDialog;

QMenu* menuOf(const QMenuBar* bar, const QString& title) {
  for (QAction* action : bar->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// The texts of the menu's entries that a user sees, "-" for a separator.
QStringList shownEntriesOf(const QMenu* menu) {
  QStringList entries;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries.append(QStringLiteral("-"));
    } else if (action->isVisible()) {
      entries.append(action->text());
    }
  }
  return entries;
}

QStringList rowsOf(const MMenu* menu) {
  QStringList rows;
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) {
    const QWidget* owner = cell->parentWidget();
    while (owner && !qobject_cast<const MMenu*>(owner)) owner = owner->parentWidget();
    if (owner == menu && cell->action()->isVisible()) rows.append(cell->action()->text());
  }
  return rows;
}

class MenusShellTest : public PeerThreadShellFixture {
 protected:
  void SetUp() override {
    PeerThreadShellFixture::SetUp();
    startServer([](ProtocolPeer& peer) { peer.store().addUser(kAliceId, QStringLiteral("alice"), true); });
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  }

  // Logged in through the form the saved login fills, the own user's record stored.
  bool logIn() {
    openMainWindow();
    if (!clickLoginOnTheForm()) return false;
    mainWidget = mainWidgetOnceLoggedIn([](MainWidget* loggedIn) {
      return !loggedIn->viewContext()->controller()->syncProgressInfo().isInProgress() && knowsItsOwnUser(loggedIn);
    });
    nextTurns();
    return mainWidget != nullptr;
  }

  ViewContext* context() const { return mainWidget->viewContext(); }
  UserActions* own() const { return UserActions::instance(kAliceId, context()); }

  MainWidget* mainWidget = nullptr;
};

TEST_F(MenusShellTest, TheBarAndTheMainMenuOfferTheOwnProfileAndAccountSettingsAndTheServersHealthFirst) {
  ASSERT_TRUE(logIn());
  QMenuBar* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* action : bar->actions()) {
    if (action->isVisible()) titles.append(action->text());
  }
  EXPECT_EQ(titles, (QStringList{"File", "View", "Tools", "Administration", "Help"}));

  QMenu* file = menuOf(bar, QStringLiteral("File"));
  ASSERT_NE(file, nullptr);
  const QList<QAction*> fileEntries = file->actions();
  ASSERT_GT(fileEntries.size(), 4);
  EXPECT_TRUE(fileEntries.at(2)->isSeparator());
  EXPECT_EQ(fileEntries.at(3), own()->openUserProfileAction());
  EXPECT_EQ(fileEntries.at(4), window->appContext()->globalActions()->showApplicationProfilesAction());

  // Every one of the own account settings between the local data commands and the options, each
  // shown as far as alice's rights go.
  QMenu* tools = menuOf(bar, QStringLiteral("Tools"));
  ASSERT_NE(tools, nullptr);
  const QList<QAction*> settings = own()->userAccountSettingsActions();
  const QList<QAction*> toolEntries = tools->actions();
  const qsizetype first = toolEntries.indexOf(settings.first());
  ASSERT_GT(first, 0);
  EXPECT_TRUE(toolEntries.at(first - 1)->isSeparator());
  EXPECT_EQ(toolEntries.mid(first, settings.size()), settings);
  ASSERT_EQ(toolEntries.size(), first + settings.size() + 2);
  EXPECT_TRUE(toolEntries.at(first + settings.size())->isSeparator());
  EXPECT_EQ(toolEntries.last(), context()->coreActions()->optionsAction());
  const QStringList shownTools = shownEntriesOf(tools);
  for (const char* text : {"Edit my User Picture", "Change My Username", "Change My User Password",
                           "Web API Access Token"}) {
    EXPECT_TRUE(shownTools.contains(QString::fromUtf8(text))) << text;
  }

  QMenu* administration = menuOf(bar, QStringLiteral("Administration"));
  ASSERT_NE(administration, nullptr);
  const QStringList administrationEntries = shownEntriesOf(administration);
  const qsizetype health = administrationEntries.indexOf(QStringLiteral("Server Health"));
  ASSERT_GT(health, 0);
  EXPECT_EQ(administrationEntries.at(health - 1), QStringLiteral("-"));
  EXPECT_EQ(administrationEntries.mid(health, 3),
            (QStringList{"Server Health", "Server Crash Reports", "Simulate Server Crash"}));

  // The main context menu, from the core action that opens it.
  context()->coreActions()->openMainMenuAction()->trigger();
  nextTurns();
  MainContextMenu* menu = window->findChild<MainContextMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  const QStringList rows = rowsOf(menu);
  ASSERT_GE(rows.size(), 3);
  EXPECT_EQ(rows.at(2), QStringLiteral("My User Profile"));
  EXPECT_TRUE(rows.contains(QStringLiteral("Administration")));
  MMenu* administrationSubMenu = nullptr;
  for (MMenu* subMenu : menu->findChildren<MMenu*>(Qt::FindDirectChildrenOnly)) {
    if (subMenu->menuAction()->text() == QStringLiteral("Administration")) administrationSubMenu = subMenu;
  }
  ASSERT_NE(administrationSubMenu, nullptr);
  const QStringList subRows = rowsOf(administrationSubMenu);
  ASSERT_GE(subRows.size(), 5);
  EXPECT_EQ(subRows.mid(2, 3), (QStringList{"Server Health", "Server Crash Reports", "Simulate Server Crash"}));
  writeScreenshot(window, QStringLiteral("main-context-menu"));
  menu->close();
  nextTurns();

  // My User Profile, chosen in the open File menu, opens alice's profile.
  ASSERT_EQ(findInApp<UserProfileDialog>(), nullptr);
  file->popup(bar->mapToGlobal(bar->actionGeometry(file->menuAction()).bottomLeft()));
  ASSERT_TRUE(waitUntil([&] { return file->isVisible(); }));
  QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(own()->openUserProfileAction()).center());
  UserProfileDialog* profile = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (profile = findInApp<UserProfileDialog>()) && profile->isVisible(); }));
  EXPECT_TRUE(profile->windowTitle().contains(QStringLiteral("alice"))) << profile->windowTitle().toStdString();
  writeScreenshot(window, QStringLiteral("own-profile-from-the-file-menu"));
}

}  // namespace
}  // namespace shell_test
