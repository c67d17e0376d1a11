// The application-wide actions of the real main window: what they hand out, the language menu,
// the profile manager and its host, the new-tab menu and the cache commands' confirmation.
#include <QActionGroup>
#include <QLabel>

#include <optional>

#include "ShellTestSupport.h"
#include "tests/support/LogCapture.h"
#include "app/GlobalActionsImpl.h"
#include "app/impl/ShellActions.h"
#include "core/internationalization/Tr.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace shell_test {
namespace {

using app_impl::OpenExistingApplicationProfileContextMenu;
using app_impl::ProfileManagerNeedsImpl;
using app_impl::SetDisplayLanguageAction;

// Texts come from the cell widgets inside the menu, not from its action list, so a row without an
// ActionWidget is left out. The search is recursive and yields the cells in the order of the
// object tree; the tests compare that order with the order of the rows.
QStringList rowsOf(const QWidget* menu) {
  QStringList rows;
  for (ActionWidget* cell : menu->findChildren<ActionWidget*>()) rows.append(cell->action()->text());
  return rows;
}

// Looks through every widget of the application, because a tool widget need not be a child of the
// main window. A closed one that still waits for its deletion is hidden and so not counted; one
// that is merely covered, or whose parent is hidden, still counts.
int openToolWidgets(const QString& name) {
  int count = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* toolWidget = qobject_cast<ToolWidget*>(widget);
    if (toolWidget && toolWidget->toolWidgetKey().toolWidgetName() == name && !toolWidget->isHidden()) ++count;
  }
  return count;
}

class GlobalActionsShellTest : public ShellFixture {};

TEST_F(GlobalActionsShellTest, TheMainWindowHandsOutItsActionsOnce) {
  config->getOrCreateProfile(QStringLiteral("A"));
  openMainWindow();
  GlobalActions* actions = window->appContext()->globalActions();
  ASSERT_NE(dynamic_cast<GlobalActionsImpl*>(actions), nullptr);
  const QList<QAction*> owned{actions->showHideMainWindowAction(), actions->quitAction(), actions->openUserManual(),
                              actions->showLogAction(), actions->simulateClientCrashAction(),
                              actions->showApplicationProfilesAction(), actions->clearLocalStorageAction(),
                              actions->clearCacheInRamAction(), actions->toggleMainMenuVisibilityAction(),
                              actions->toggleStatusBarVisibilityAction(), actions->setDisplayLanguageAction(),
                              actions->openSendFeedbackURL()};
  for (QAction* action : owned) {
    ASSERT_NE(action, nullptr);
    // With this parent Qt deletes the action together with the actions object, so a pointer to it
    // must not be kept longer than that.
    EXPECT_EQ(action->parent(), actions) << action->text().toStdString();
  }
  EXPECT_EQ(actions->switchViewModeActionGroup()->parent(), actions);
  ASSERT_NE(actions->checkForUpdatesAction(), nullptr);
  EXPECT_NE(actions->checkForUpdatesAction()->parent(), actions) << "borrowed from the update checker";
  // Two calls give one pointer: the getter hands out a stored action and does not make a new one
  // for each caller.
  EXPECT_EQ(actions->quitAction(), actions->quitAction());
  const QStringList texts{"Application Profiles", "Clear Local Storage", "Clear Cache in RAM", "Language"};
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  // Lists of a single text, as in the tests below, do without them.
  EXPECT_EQ((QStringList{actions->showApplicationProfilesAction()->text(), actions->clearLocalStorageAction()->text(),
                         actions->clearCacheInRamAction()->text(), actions->setDisplayLanguageAction()->text()}),
            texts);
}

TEST_F(GlobalActionsShellTest, TheLanguageMenuOffersTheOtherNineLanguages) {
  openMainWindow();
  SetDisplayLanguageAction english(nullptr);
  EXPECT_EQ(english.text(), QStringLiteral("Language"));
  MMenu* menu = english.popupMenu();
  // Ten rows for nine choices: the current language is listed too, but disabled.
  ASSERT_EQ(menu->actions().size(), 10);
  EXPECT_EQ(rowsOf(menu).first(), QStringLiteral("Deutsch - German"));
  EXPECT_EQ(rowsOf(menu).at(1), QStringLiteral("English"));
  QStringList disabled;
  // Gathers every disabled row instead of looking at English alone, so a second language disabled
  // by mistake would fail the comparison as well.
  for (QAction* row : menu->actions()) {
    if (!row->isEnabled()) disabled.append(row->text());
  }
  EXPECT_EQ(disabled, QStringList{"English"});
  // A row without the property would read as 0, so a row whose code is not 0 is the one to look
  // at.
  EXPECT_EQ(menu->actions().at(3)->property("LanguageCode").toInt(), 3);
  // The menu has no other owner that the test relies on, so it is deleted here, before the slot is
  // called without it.
  delete menu;

  // A row that is no action changes nothing.
  LogCapture log;
  // Called directly and not through a signal, the slot has no sender to take a language from. The
  // capture stands before the call because it must already be listening when the message is
  // logged.
  english.onLanguageActionTriggered();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong sender")));
  EXPECT_EQ(Tr::displayLanguage(), Tr::English);

  // The display language is global to the process. It is German only while the second action is
  // constructed and is set back at once, so the German text found afterwards shows that an action
  // takes its text at construction and keeps it.
  Tr::setDisplayLanguage(Tr::German);
  SetDisplayLanguageAction german(nullptr);
  Tr::setDisplayLanguage(Tr::English);
  EXPECT_EQ(german.text(), QStringLiteral("Sprache / Language"));
}

TEST_F(GlobalActionsShellTest, TheNewTabMenuListsInactiveProfilesThenTheManager) {
  for (const char* name : {"A", "B", "C"}) config->getOrCreateProfile(QString::fromLatin1(name));
  // A is left as created and gets the only tab below, so a new profile starts out active; B and C
  // have to be switched off to appear in the menu.
  config->findProfile(QStringLiteral("B"))->setActive(false);
  config->findProfile(QStringLiteral("C"))->setActive(false);
  nextTurns();
  openMainWindow();
  ASSERT_EQ(tabTexts(), QStringList{"A"});

  // Guarded, because triggering a row may take the menu down. The delete further below then gets
  // null and does nothing, and otherwise frees the menu.
  QPointer<OpenExistingApplicationProfileContextMenu> menu = new OpenExistingApplicationProfileContextMenu(window, window);
  EXPECT_EQ(rowsOf(menu), (QStringList{"B", "C", "Application Profiles"}));
  // One section holds the inactive profiles, the other the entry for the manager.
  EXPECT_EQ(menu->sections().size(), 2);
  // Choosing C opens its tab and makes it current.
  menu->actions().at(1)->trigger();
  nextTurns();
  EXPECT_TRUE(config->findProfile(QStringLiteral("C"))->isActive());
  // A and C; B stays inactive and without a tab. The assertion stops the test before a tab is read
  // that may not be there.
  ASSERT_EQ(window->centralTabWidget()->count(), 2);
  EXPECT_EQ(window->centralTabWidget()->tabText(window->centralTabWidget()->currentIndex()), QStringLiteral("C"));
  delete menu.data();

  config->findProfile(QStringLiteral("B"))->setActive(true);
  nextTurns();
  auto* allActive = new OpenExistingApplicationProfileContextMenu(window, window);
  // With no inactive profile left, only the manager's entry remains.
  EXPECT_EQ(rowsOf(allActive), QStringList{"Application Profiles"});
  LogCapture log;
  allActive->onOpenProfileActionTriggered();
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("QAction expected")));
  delete allActive;
}

TEST_F(GlobalActionsShellTest, TheProfileManagerOpensOnceAndClosesWhenAProfileIsCreated) {
  Profile* profile = config->getOrCreateProfile(QStringLiteral("Work"));
  LoginConfig login = LoginConfig::getFrom(profile);
  login.setUserName(QStringLiteral("alice"));
  login.setQueldaServerHost(QStringLiteral("127.0.0.1"));
  login.setQueldaServerPort(47000);
  // The setters change only the local login object; the profile gets the values here.
  login.saveTo(profile);
  nextTurns();
  openMainWindow();

  ProfileManagerNeedsImpl needs(window->appContext(), nullptr);
  EXPECT_EQ(needs.infoText(profile), QStringLiteral("alice@127.0.0.1:47000"));
  EXPECT_EQ(needs.createProfileDescription(),
            QStringLiteral("The new application tab will open when a new profile is created. You will be able to "
                           "enter your login credentials and go online."));

  QAction* show = window->appContext()->globalActions()->showApplicationProfilesAction();
  show->trigger();
  // Triggered again before the event loop has run, so the second call must find the first one's
  // widget and not open another.
  show->trigger();
  nextTurns();
  EXPECT_EQ(openToolWidgets(QStringLiteral("ProfileManagerWidget")), 1);
  config->getOrCreateProfile(QStringLiteral("Home"));
  nextTurns();
  EXPECT_EQ(openToolWidgets(QStringLiteral("ProfileManagerWidget")), 0) << "shown over the main window: closed";
}

// The line under a profile's name in the profiles window is the login's user name, "@", host, ":"
// and port; a part the login lacks stays empty, and the port is written in decimal.
TEST_F(GlobalActionsShellTest, TheProfilesWindowShowsTheLoginsUserHostAndPort) {
  struct Case {
    const char* profileName;
    const char* userName;
    const char* host;
    quint16 port;
    const char* line;
  };
  // Both separators stay whatever is empty: user "alice", no host and port 443 give "alice@:443",
  // and an unset port shows as 0.
  const Case cases[] = {
      {"Fresh", "", "", 0, "@:0"},
      {"HostOnly", "", "chat.example", 0, "@chat.example:0"},
      {"HostAndPort", "", "chat.example", 443, "@chat.example:443"},
      {"UserOnly", "alice", "", 0, "alice@:0"},
      {"UserAndPort", "alice", "", 443, "alice@:443"},
      {"UserAndHost", "alice", "chat.example", 0, "alice@chat.example:0"},
      {"Complete", "alice", "chat.example", 443, "alice@chat.example:443"},
  };
  // All profiles exist before the manager opens, since creating one while it is open closes it, as
  // the test above shows.
  for (const Case& c : cases) {
    Profile* profile = config->getOrCreateProfile(QString::fromLatin1(c.profileName));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setUserName(QString::fromLatin1(c.userName));
    login.setQueldaServerHost(QString::fromLatin1(c.host));
    login.setQueldaServerPort(c.port);
    login.saveTo(profile);
  }
  nextTurns();
  openMainWindow();
  // The concrete type is needed for onTriggered(), which returns the manager's widget; trigger()
  // returns nothing.
  auto* show = dynamic_cast<app_impl::ShowApplicationProfilesAction*>(
      window->appContext()->globalActions()->showApplicationProfilesAction());
  ASSERT_NE(show, nullptr);
  QWidget* manager = show->onTriggered();
  nextTurns();

  // Searches anew on each call, so rows rebuilt after a change are found. A missing row gives
  // nullopt, which equals no string and therefore fails the comparison, unlike an empty label.
  const auto lineOf = [manager](const QString& profileName) -> std::optional<QString> {
    for (auto* row : manager->findChildren<profile_manager_impl::ProfileItemWidget*>()) {
      if (!row->isHidden() && row->profileName() == profileName) return row->loginInfoLabel()->text();
    }
    return std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profileName);
    EXPECT_EQ(lineOf(QString::fromLatin1(c.profileName)), QString::fromLatin1(c.line));
  }

  // The line follows the login as the user fills it in.
  Profile* fresh = config->findProfile(QStringLiteral("Fresh"));
  LoginConfig login = LoginConfig::getFrom(fresh);
  login.setQueldaServerHost(QStringLiteral("chat.example"));
  login.saveTo(fresh);
  nextTurns();
  // Read from the manager that is still open: only the host was changed, so "@:0" becomes
  // "@chat.example:0".
  EXPECT_EQ(lineOf(QStringLiteral("Fresh")), QStringLiteral("@chat.example:0"));
}

TEST_F(GlobalActionsShellTest, ClearingTheLocalStorageAsksFirstAndCancellingChangesNothing) {
  config->getOrCreateProfile(QStringLiteral("A"));
  openMainWindow();
  window->appContext()->globalActions()->clearCacheInRamAction()->trigger();  // no main widget: nothing
  // The trigger returns while the question is still open, which lets the test find the box and
  // answer it.
  window->appContext()->globalActions()->clearLocalStorageAction()->trigger();
  nextTurns();
  auto* box = findInApp<MConfirmationBox>();
  ASSERT_NE(box, nullptr);
  const QString body = box->body()->label()->text();
  EXPECT_TRUE(body.startsWith(QStringLiteral("The application will be restarted, and then the local cache will be deleted.")));
  EXPECT_TRUE(body.endsWith(QStringLiteral("Are you sure?")));
  box->cancelAction()->trigger();
  nextTurns();
  // The guarded pointer would be null had the window been destroyed, as a restart would do.
  EXPECT_FALSE(window.isNull());
}

}  // namespace
}  // namespace shell_test
