// Deleting a profile whose tab holds a main widget while the client runs, as the profiles window
// does: whatever was built for the profile (the view context, the network and its host, its login
// dialog hosted in another window, an automatic login waiting for the keyring) is gone before the
// profile object is, whatever turns of the event loop and settings changes come between, and the
// other profile's tab goes on working. Closing such a profile's tab takes its login dialog in
// another window with it too.
#include <QScopeGuard>
#include <QTimer>

#include "PeerThreadShellFixture.h"
#include "app/impl/CentralTabWidgetParts.h"
#include "app/impl/ShellActions.h"
#include "app/main_widget/NetworkFactory.h"
#include "app/main_widget/impl/AutoLoginer.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/GeneralConfig.h"
#include "view_util/GlobalActions.h"
#include "view_util/ViewContext.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetTitleBar.h"

namespace shell_test {
namespace {

using main_widget_impl::AutoLoginer;
using profile_manager_impl::ProfileItemWidget;

class ProfileDeletionShellTest : public PeerThreadShellFixture {
 protected:
  static UserLoginForm* formOf(const QString& profileName) {
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* form = qobject_cast<UserLoginForm*>(widget);
      if (form && form->windowTitle().startsWith(profileName + QStringLiteral(" - "))) return form;
    }
    return nullptr;
  }

  MainWidget* mainWidgetOf(const QString& profileName) const {
    return qobject_cast<MainWidget*>(
        window->centralTabWidget()->findWidgetByProfile(config->findProfile(profileName)));
  }

  // Logs the profile in through its welcome tab's form, which the saved login fills; its tab then
  // holds a main widget on the logged-in network.
  MainWidget* logInThroughTheWelcomeTab(const QString& profileName) {
    UserLoginForm* form = formOf(profileName);
    if (!form) return nullptr;
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    MainWidget* mainWidget = nullptr;
    waitUntil([&] {
      mainWidget = mainWidgetOf(profileName);
      return mainWidget && mainWidget->viewContext()->network()->isLoggedIn();
    }, 20'000);
    return mainWidget;
  }

  // A main widget made from the folder an earlier run left, offline: no password is saved, so the
  // automatic login asks for it in its dialog, over the window active at that moment.
  MainWidget* openFromAnEarlierRunsFolder(const QString& profileName, QWidget* activeWindow) {
    saveLogin(profileName, QStringLiteral("bob"), QString(), LogsInByItself::Yes);
    Profile* profile = config->findProfile(profileName);
    profile->setActive(false);
    nextTurns();
    main_widget_impl::DatabaseFileLocker(main_widget_impl::DatabaseKey::fromProfile(profile), nullptr)
        .obtainDataBaseFilePathName();
    QApplication::setActiveWindow(activeWindow);
    profile->setActive(true);
    nextTurns();
    QApplication::setActiveWindow(window);
    return mainWidgetOf(profileName);
  }

  // Stores a change of an application-wide section, which is announced on a later turn to every
  // listener of the configuration, the network hosts among them.
  void changeACommonSection() {
    GeneralConfig general = GeneralConfig::getFrom(config.get());
    general.setStatusBarVisible(!general.isStatusBarVisible());
    general.saveTo(config.get());
  }

  // What bob posts in General reaches the profile's local data.
  bool receivesWhatBobPosts(MainWidget* mainWidget, const QString& text) {
    qint64 postedId = 0;
    server.run([&] { postedId = server.peer().postTextMessage(kBobId, kGeneralRoomId, text).textMessageId(); });
    if (postedId <= 0) return false;
    TextMessageEngine* messages = mainWidget->viewContext()->model()->engine()->textMessageEngine();
    return waitUntil([&] { return messages->findTextMessageByTextMessageId(postedId).text() == text; });
  }

  // The profiles window, put by its title bar's undock button into a window of its own, and active.
  QWidget* openTheProfilesWindowInAWindowOfItsOwn() {
    auto* show = dynamic_cast<app_impl::ShowApplicationProfilesAction*>(
        window->appContext()->globalActions()->showApplicationProfilesAction());
    if (!show) return nullptr;
    QWidget* manager = show->onTriggered();
    nextTurns();
    auto* toolWidget = qobject_cast<ToolWidget*>(manager->parentWidget());
    QWidget* frame = toolWidget ? toolWidget->parentWidget() : nullptr;
    ToolWidgetTitleBar* titleBar = frame ? frame->findChild<ToolWidgetTitleBar*>() : nullptr;
    if (!titleBar) return nullptr;
    QTest::mouseClick(titleBar->undockButton(), Qt::LeftButton);
    nextTurns();
    QApplication::setActiveWindow(manager->window());
    return manager;
  }

  static ProfileItemWidget* rowOf(QWidget* profilesWindow, const QString& profileName) {
    for (ProfileItemWidget* row : profilesWindow->findChildren<ProfileItemWidget*>()) {
      if (row->profileName() == profileName && !row->isHidden()) return row;
    }
    return nullptr;
  }
};

TEST_F(ProfileDeletionShellTest, WhatWasBuiltForADeletedProfileGoesBeforeItAndTheOtherTabGoesOn) {
  startServer();
  saveLogin(QStringLiteral("Home"), QStringLiteral("alice"), kAlicePassword);
  openMainWindow();
  MainWidget* home = logInThroughTheWelcomeTab(QStringLiteral("Home"));
  ASSERT_NE(home, nullptr);

  // A window of the application's own, such as the profiles window popped out of the main window.
  QWidget otherWindow;
  otherWindow.resize(400, 300);
  otherWindow.show();

  enum class Tab { LoggedIn, Offline, AtItsLoginForm };
  struct Case {
    QString profileName;
    Tab tab;
    // Deleted while the event loop runs, as from the profiles window's menu, or from the test's
    // own code with the posted events and deferred deletions turned by hand afterwards.
    bool isDeletedInsideTheEventLoop;
    // Offline, the automatic login asks for the missing password over this window.
    bool asksInTheOtherWindow = false;
  };
  const QList<Case> cases = {
      {QStringLiteral("Work"), Tab::LoggedIn, true},
      {QStringLiteral("Spare"), Tab::LoggedIn, false},
      {QStringLiteral("Offline"), Tab::Offline, true, true},
      {QStringLiteral("Away"), Tab::Offline, false, true},
      {QStringLiteral("Idle"), Tab::Offline, true, false},
      {QStringLiteral("Fresh"), Tab::AtItsLoginForm, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profileName.toStdString());
    QWidget* tabWidget = nullptr;
    if (c.tab == Tab::LoggedIn) {
      saveLogin(c.profileName, QStringLiteral("bob"), kBobPassword);
      nextTurns();
      tabWidget = logInThroughTheWelcomeTab(c.profileName);
    } else if (c.tab == Tab::Offline) {
      tabWidget = openFromAnEarlierRunsFolder(c.profileName, c.asksInTheOtherWindow ? &otherWindow : window.data());
    } else {
      saveLogin(c.profileName, QStringLiteral("bob"), QString());
      nextTurns();
      tabWidget = window->centralTabWidget()->findWidgetByProfile(config->findProfile(c.profileName));
    }
    ASSERT_NE(tabWidget, nullptr);
    ASSERT_EQ(window->centralTabWidget()->count(), 2);
    auto* mainWidget = qobject_cast<MainWidget*>(tabWidget);
    auto* welcomeWidget = qobject_cast<WelcomeWidget*>(tabWidget);
    ASSERT_EQ(welcomeWidget != nullptr, c.tab == Tab::AtItsLoginForm);
    const QPointer<ViewContext> viewContext = mainWidget ? mainWidget->viewContext() : nullptr;
    const QPointer<Network> network = mainWidget ? viewContext->network() : welcomeWidget->network();
    EXPECT_EQ(network->isLoggedIn(), c.tab == Tab::LoggedIn);
    const QPointer<QWidget> loginDialog = formOf(c.profileName) ? formOf(c.profileName)->parentWidget() : nullptr;
    if (c.tab != Tab::LoggedIn) {
      ASSERT_NE(loginDialog, nullptr) << "the profile asks for the missing password";
      EXPECT_EQ(loginDialog->window() == &otherWindow, c.asksInTheOtherWindow);
    }

    Profile* profile = config->findProfile(c.profileName);
    bool isProfileDestroyed = false;
    bool wasGraphAliveWhenTheProfileWent = false;
    bool wasDialogAliveWhenTheProfileWent = false;
    QObject::connect(profile, &QObject::destroyed, [&] {
      isProfileDestroyed = true;
      wasGraphAliveWhenTheProfileWent = viewContext || network;
      wasDialogAliveWhenTheProfileWent = !loginDialog.isNull();
    });
    window->centralTabWidget()->setCurrentWidget(tabWidget);
    nextTurns();

    if (c.isDeletedInsideTheEventLoop) {
      QTimer::singleShot(0, config.get(), [&] {
        config->deleteProfile(c.profileName);
        changeACommonSection();
      });
      EXPECT_TRUE(waitUntil([&] { return isProfileDestroyed && !viewContext && !network; }));
    } else {
      config->deleteProfile(c.profileName);
      changeACommonSection();
      nextTurns();
      changeACommonSection();
      nextTurns();
      EXPECT_TRUE(isProfileDestroyed && !viewContext && !network);
    }
    EXPECT_FALSE(wasGraphAliveWhenTheProfileWent) << "the view context and the network go before the profile";
    EXPECT_FALSE(wasDialogAliveWhenTheProfileWent) << "so does the profile's login dialog";
    changeACommonSection();
    nextTurns();

    EXPECT_EQ(config->findProfile(c.profileName), nullptr);
    EXPECT_EQ(tabTexts(), (QStringList{"Home"}));
    EXPECT_EQ(tab(0), home);
    EXPECT_TRUE(home->viewContext()->network()->isLoggedIn());
    EXPECT_TRUE(receivesWhatBobPosts(home, QStringLiteral("After %1 went").arg(c.profileName)));
  }
}

// The keyring has not answered yet when the profile is deleted: the automatic login that waits
// for the passwords is gone before the profile, and the answer that comes afterwards reads nothing
// of it.
TEST_F(ProfileDeletionShellTest, AnAutomaticLoginWaitingForTheKeyringGoesBeforeItsDeletedProfile) {
  startServer();
  keyring->holdReads();
  config.reset();
  nextTurns();
  config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
  for (Profile* existing : config->profiles()) config->deleteProfile(existing->profileName());
  nextTurns();
  saveLogin(QStringLiteral("Work"), QStringLiteral("bob"), QString());
  Profile* profile = config->findProfile(QStringLiteral("Work"));
  // The network of a main widget stays, as it does for a turn when its main widget goes.
  const std::unique_ptr<Network> network(NetworkFactory::createNetwork(profile, nullptr));
  const QPointer<AutoLoginer> loginer = AutoLoginer::loginLater(profile, network.get());
  nextTurns();
  ASSERT_FALSE(config->arePasswordsLoaded());
  ASSERT_TRUE(loginer && loginer->isWaitingForPasswords());

  bool wasLoginerAliveWhenTheProfileWent = true;
  QObject::connect(profile, &QObject::destroyed, [&] { wasLoginerAliveWhenTheProfileWent = !loginer.isNull(); });
  config->deleteProfile(QStringLiteral("Work"));
  nextTurns();
  EXPECT_FALSE(wasLoginerAliveWhenTheProfileWent);
  EXPECT_EQ(loginer, nullptr);

  keyring->releaseReads();
  EXPECT_TRUE(waitUntil([&] { return config->arePasswordsLoaded(); }));
  nextTurns();
  EXPECT_EQ(network->networkState(), NetworkState::Offline);
}

// The profiles window stands in a window of its own, and the login dialog of a profile's main widget
// was asked for while it was the active one, so the dialog sits over it. Closing the profile there
// (its row's switch, or its tab's "Close") removes its tab: the dialog, whose pages hold the tab's
// network, goes with it, and the other tab goes on.
TEST_F(ProfileDeletionShellTest, ALoginDialogInAnotherWindowGoesWithItsClosedProfilesTab) {
  startServer();
  saveLogin(QStringLiteral("Home"), QStringLiteral("alice"), kAlicePassword);
  openMainWindow();
  MainWidget* home = logInThroughTheWelcomeTab(QStringLiteral("Home"));
  ASSERT_NE(home, nullptr);
  QWidget* profilesWindow = openTheProfilesWindowInAWindowOfItsOwn();
  ASSERT_NE(profilesWindow, nullptr);
  ASSERT_NE(profilesWindow->window(), window.data());
  // A tool window of its own stays until it is closed, past the main window and the settings it
  // shows: left open, it would stand in for the profiles window of the tests that come after.
  const QPointer<QWidget> profilesToolWindow = profilesWindow->window();
  const auto closeProfilesWindow = qScopeGuard([&] { delete profilesToolWindow.data(); });

  enum class Tab {
    // Logged out with its tab's log-out action, then its log-in action asks for the dialog.
    LoggedOutByTheUser,
    // Offline from an earlier run's folder: the automatic login asks for the missing password.
    Offline,
  };
  enum class Closing { ByItsRowsSwitch, ByItsTabsMenu };
  struct Case {
    QString profileName;
    Tab tab;
    Closing closing;
  };
  const QList<Case> cases = {
      {QStringLiteral("Work"), Tab::LoggedOutByTheUser, Closing::ByItsRowsSwitch},
      {QStringLiteral("Spare"), Tab::LoggedOutByTheUser, Closing::ByItsTabsMenu},
      {QStringLiteral("Away"), Tab::Offline, Closing::ByItsRowsSwitch},
      {QStringLiteral("Idle"), Tab::Offline, Closing::ByItsTabsMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profileName.toStdString());
    MainWidget* mainWidget = nullptr;
    if (c.tab == Tab::LoggedOutByTheUser) {
      saveLogin(c.profileName, QStringLiteral("bob"), kBobPassword);
      nextTurns();
      mainWidget = logInThroughTheWelcomeTab(c.profileName);
      ASSERT_NE(mainWidget, nullptr);
      // The automatic login's look at the handed-over network, before the user logs out.
      nextTurns();
      QAction* loginLogout = mainWidget->viewContext()->coreActions()->userLoginLogoutAction();
      loginLogout->trigger();
      Network* network = mainWidget->viewContext()->network();
      ASSERT_TRUE(waitUntil([&] { return network->networkState() == NetworkState::Offline; }));
      QApplication::setActiveWindow(profilesWindow->window());
      loginLogout->trigger();
      nextTurns();
    } else {
      mainWidget = openFromAnEarlierRunsFolder(c.profileName, profilesWindow->window());
      ASSERT_NE(mainWidget, nullptr);
    }
    QApplication::setActiveWindow(window);
    ASSERT_EQ(window->centralTabWidget()->count(), 2);
    const QPointer<Network> network = mainWidget->viewContext()->network();
    ASSERT_NE(formOf(c.profileName), nullptr);
    const QPointer<QWidget> loginDialog = formOf(c.profileName)->parentWidget();
    ASSERT_EQ(loginDialog->window(), profilesWindow->window());

    if (c.closing == Closing::ByItsRowsSwitch) {
      ProfileItemWidget* row = rowOf(profilesWindow, c.profileName);
      ASSERT_NE(row, nullptr);
      ASSERT_TRUE(row->activeSwitch()->isEnabled());
      QTest::mouseClick(row->activeSwitch(), Qt::LeftButton, {}, row->activeSwitch()->rect().center());
    } else {
      auto* menu = new app_impl::CentralTabWidgetContextMenu(mainWidget);
      QAction* close = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Close")) close = action;
      }
      ASSERT_NE(close, nullptr);
      QTimer::singleShot(0, close, &QAction::trigger);
    }
    EXPECT_TRUE(waitUntil([&] { return !network; })) << "the tab goes, with its network";
    nextTurns();
    EXPECT_EQ(loginDialog, nullptr) << "the dialog goes with the tab";
    // Left behind, the dialog would log in on the network that went with the tab.
    if (UserLoginForm* staleForm = formOf(c.profileName)) {
      QTest::mouseClick(staleForm->loginButton(), Qt::LeftButton);
      nextTurns();
    }

    EXPECT_FALSE(config->findProfile(c.profileName)->isActive());
    EXPECT_EQ(tabTexts(), (QStringList{"Home"}));
    EXPECT_EQ(tab(0), home);
    EXPECT_TRUE(home->viewContext()->network()->isLoggedIn());
    EXPECT_TRUE(receivesWhatBobPosts(home, QStringLiteral("After %1 closed").arg(c.profileName)));
  }
}

}  // namespace
}  // namespace shell_test
