// The eleven core actions of a profile logged in to the protocol peer: texts, icons, when each is
// shown and enabled (views of later components absent or registered, permissions), and what a
// trigger does to the network, the controller, the settings and the views.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

#include "ViewContextFixture.h"
#include "app/core_actions/CoreActionsImpl.h"
#include "engine/ServerPropertyEngine.h"
#include "look/Glyphs.h"
#include "model_types/GlobalPermissions.h"
#include "network/NetworkState.h"
#include "support/LogCapture.h"
#include "view_util/GeneralConfig.h"
#include "view_util/InteractiveAction.h"
#include "view_util/MenuMaker.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "widgets/maction/MAction.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace core_actions_test {
namespace {

using view_util_test::nextTurns;
using view_util_test::testProfile;
using view_util_test::ViewContextStack;

class RecordingMenuMaker : public MenuMaker {
 public:
  using MenuMaker::MenuMaker;
  void popupMainContextMenu() override { ++mainContextMenus; }
  void popupUserContextMenu(qint64) override {}
  void popupUserMenuPane(qint64) override {}
  void popupRoomContextMenu(qint64) override {}
  void popupRoomMenuPane(qint64) override {}
  void popupUserInRoomContextMenu(qint64, qint64) override {}
  void popupUserInRoomMenuPane(qint64, qint64) override {}
  int mainContextMenus = 0;
};

template <typename T>
void changeProfile(const std::function<void(T&)>& change) {
  T section = T::getFrom(testProfile());
  change(section);
  section.saveTo(testProfile());
}

template <typename T>
void changeApplication(const std::function<void(T&)>& change) {
  T section = T::getFrom(ApplicationConfig::global());
  change(section);
  section.saveTo(ApplicationConfig::global());
}

bool shown(const QAction* action) { return action->isVisible() && action->isEnabled(); }

// The views of later components, each counting its openings.
struct RecordedViews {
  int optionsDialogs = 0;
  QString optionsPage = QStringLiteral("unset");
  int aboutDialogs = 0;
  int testSuitePanels = 0;
  QList<QPointer<QWidget>> views;
};

class CoreActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testProfile();
    ApplicationConfig::global()->registerProfileConfigSection(MyPresenceStatusConfig());
    ApplicationConfig::global()->registerCommonConfigSections(
        ConfigSections({new GeneralConfig(), new PaletteConfig()}));
    MyPresenceStatusConfig().saveTo(testProfile());
    GeneralConfig().saveTo(ApplicationConfig::global());
    PaletteConfig().saveTo(ApplicationConfig::global());
    nextTurns();

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
  }

  void TearDown() override {
    ShellPlugins::instance() = ShellPlugins();
    delete actions;
    for (const QPointer<QWidget>& view : recorded.views) delete view.data();
    nextTurns();
    stack.reset();
    peer.reset();
  }

  void makeActions() {
    menuMaker = new RecordingMenuMaker(stack->viewContext);
    actions = new CoreActionsImpl(stack->viewContext, stack->mainWidget());
    stack->viewContext->init(actions, menuMaker);
    nextTurns();
  }

  void registerViews() {
    ShellPlugins& plugins = ShellPlugins::instance();
    plugins.optionsDialog = [this](QWidget*, Profile*, const QString& page) {
      ++recorded.optionsDialogs;
      recorded.optionsPage = page;
    };
    const auto makeView = [this](ViewContext*, QWidget* parent) -> QWidget* {
      auto* view = new QWidget(parent);
      recorded.views.append(view);
      return view;
    };
    plugins.meetingsView = makeView;
    plugins.taskBoardView = makeView;
    plugins.userSessionInfosView = makeView;
    plugins.aboutDialog = [this](ViewContext*) { ++recorded.aboutDialogs; };
    plugins.testSuitePanel = [this](ViewContext*) { ++recorded.testSuitePanels; };
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  RecordingMenuMaker* menuMaker = nullptr;
  CoreActionsImpl* actions = nullptr;
  RecordedViews recorded;
};

struct ActionRow {
  const char* name;
  QAction* (CoreActions::*accessor)() const;
  const char* text;
  const SvgIcon& (*icon)();
  bool shownWithoutLaterViews;
  bool shownWithLaterViews;
};

TEST_F(CoreActionsTest, TextsIconsAndWhichActionsAreShown) {
  const ActionRow rows[] = {
      {"options", &CoreActions::optionsAction, "Options", &Glyphs::settings, false, true},
      {"login", &CoreActions::userLoginLogoutAction, "Login", &Glyphs::login, true, true},
      {"synchronize", &CoreActions::synchronizeAction, "Synchronize", &Glyphs::synchronize, true, true},
      {"meetings", &CoreActions::showMeetingsAction, "Meetings", &Glyphs::calendar, false, true},
      {"task board", &CoreActions::showTaskBoardAction, "Task Board", &Glyphs::taskBoard, false, true},
      {"camera shots", &CoreActions::toggleCameraShotsAction, "Camera Shots", &Glyphs::camera, true, true},
      {"main menu", &CoreActions::openMainMenuAction, "", &Glyphs::threeBarMenu, true, true},
      {"dark mode", &CoreActions::toggleDarkModeAction, "Light Mode", &Glyphs::sun, true, true},
      {"sessions", &CoreActions::showMyUserSessionsAction, "My Sessions on the Server", &Glyphs::laptopAndSmartphone,
       false, true},
      {"about", &CoreActions::showAboutDialogAction, "About Quelda Messenger", &Glyphs::information, false, true},
      {"test suite", &CoreActions::showTestSuitePanelAction, "Test Suite", &Glyphs::testCase, false, false},
  };
  ASSERT_TRUE(stack->loginAndSync());
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  makeActions();
  const QMap<QString, QString> loggedInTexts{{QStringLiteral("login"), QStringLiteral("Log out")}};
  for (const ActionRow& row : rows) {
    SCOPED_TRACE(row.name);
    QAction* action = (actions->*row.accessor)();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->parent(), actions);
    EXPECT_EQ(action->text(), loggedInTexts.value(QString::fromUtf8(row.name), QString::fromUtf8(row.text)));
    if (action != actions->userLoginLogoutAction()) {
      EXPECT_EQ(MAction::svgIcon(action), row.icon());
    }
    EXPECT_EQ(shown(action), row.shownWithoutLaterViews);
    EXPECT_EQ(action->isCheckable(), action == actions->toggleCameraShotsAction());
  }

  // The later components register their views; the actions look again on the next permission news.
  registerViews();
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allDenied());
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  for (const ActionRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto* interactive = dynamic_cast<InteractiveAction*>((actions->*row.accessor)());
    if (interactive) interactive->refresh();
    EXPECT_EQ(shown((actions->*row.accessor)()), row.shownWithLaterViews);
  }
}

TEST_F(CoreActionsTest, MeetingsAndTaskBoardFollowTheGlobalPermissions) {
  registerViews();
  ASSERT_TRUE(stack->loginAndSync());
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allDenied());
  makeActions();
  for (QAction* action : {actions->showMeetingsAction(), actions->showTaskBoardAction()}) {
    SCOPED_TRACE(action->text().toStdString());
    EXPECT_FALSE(action->isVisible());
    EXPECT_FALSE(action->isEnabled());
  }
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  nextTurns();
  for (QAction* action : {actions->showMeetingsAction(), actions->showTaskBoardAction()}) {
    SCOPED_TRACE(action->text().toStdString());
    EXPECT_TRUE(action->isVisible());
    EXPECT_TRUE(action->isEnabled());
  }
}

TEST_F(CoreActionsTest, BoardsAndSessionsOpenOnceInToolWidgetsKeyedByTheProfile) {
  registerViews();
  ASSERT_TRUE(stack->loginAndSync());
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  makeActions();
  const struct {
    QAction* action;
    const char* toolWidgetName;
    bool maximized;
  } rows[] = {{actions->showMeetingsAction(), "MeetingsView", true},
              {actions->showTaskBoardAction(), "TaskBoardView", true},
              {actions->showMyUserSessionsAction(), "UserSessionInfosView", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.toolWidgetName);
    row.action->trigger();
    row.action->trigger();
    nextTurns();
    QList<ToolWidget*> open;
    for (ToolWidget* toolWidget : stack->mainWindow()->findChildren<ToolWidget*>()) {
      if (toolWidget->toolWidgetKey() == ToolWidgetKey(QString::fromUtf8(row.toolWidgetName), QStringLiteral("alice")))
        open.append(toolWidget);
    }
    ASSERT_EQ(open.size(), 1) << "a second trigger raises the open view";
    EXPECT_EQ(open.first()->isMaximizedInOverlay(), row.maximized);
    EXPECT_FALSE(open.first()->isInToolWindowIfOnDesktop()) << "single view mode";
    delete open.first();
    nextTurns();
  }

  // Split: the boards follow the stored view mode, the sessions the room layout in use.
  changeApplication<GeneralConfig>([](GeneralConfig& config) { config.setViewMode(ViewMode::Split); });
  QObject::connect(stack->viewContext, &ViewContext::uiSchemeTypeRequested, stack->viewContext,
                   [](UiSchemeType* out) { *out = UiSchemeType::Split; });
  for (const auto& row : rows) {
    SCOPED_TRACE(row.toolWidgetName);
    row.action->trigger();
    nextTurns();
    bool inToolWindow = false;
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* toolWidget = qobject_cast<ToolWidget*>(widget);
      if (toolWidget && toolWidget->toolWidgetKey().toolWidgetName() == QString::fromUtf8(row.toolWidgetName))
        inToolWindow = toolWidget->isInToolWindowIfOnDesktop();
    }
    EXPECT_TRUE(inToolWindow);
  }
}

TEST_F(CoreActionsTest, TheSessionsFollowTheRoomLayoutInUseNotTheStoredViewMode) {
  registerViews();
  ASSERT_TRUE(stack->loginAndSync());
  stack->engine()->serverPropertyEngine()->setBasicGlobalPermissions(GlobalPermissions::allGranted());
  makeActions();
  const ToolWidgetKey key(QStringLiteral("UserSessionInfosView"), QStringLiteral("alice"));
  const auto openSessions = [&] {
    ToolWidget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* toolWidget = qobject_cast<ToolWidget*>(widget);
      if (toolWidget && toolWidget->toolWidgetKey() == key) found = toolWidget;
    }
    return found;
  };
  // Just switched to Split: the room layout in use still answers Single (here: nobody answers).
  changeApplication<GeneralConfig>([](GeneralConfig& config) { config.setViewMode(ViewMode::Split); });
  ASSERT_EQ(stack->viewContext->uiSchemeType(), UiSchemeType::Single);
  actions->showMyUserSessionsAction()->trigger();
  nextTurns();
  ToolWidget* sessions = openSessions();
  ASSERT_TRUE(sessions);
  EXPECT_FALSE(sessions->isInToolWindowIfOnDesktop()) << "an overlay, as the layout on screen";
  delete sessions;
  nextTurns();

  // Stored Single while a split layout is still on screen: a window of its own.
  changeApplication<GeneralConfig>([](GeneralConfig& config) { config.setViewMode(ViewMode::Single); });
  QObject::connect(stack->viewContext, &ViewContext::uiSchemeTypeRequested, stack->viewContext,
                   [](UiSchemeType* out) { *out = UiSchemeType::Split; });
  actions->showMyUserSessionsAction()->trigger();
  nextTurns();
  sessions = openSessions();
  ASSERT_TRUE(sessions);
  EXPECT_TRUE(sessions->isInToolWindowIfOnDesktop());
}

TEST_F(CoreActionsTest, OptionsAboutAndMainMenuCallTheirViews) {
  registerViews();
  makeActions();
  actions->optionsAction()->trigger();
  EXPECT_EQ(recorded.optionsDialogs, 1);
  EXPECT_EQ(recorded.optionsPage, QString());
  actions->showAboutDialogAction()->trigger();
  EXPECT_EQ(recorded.aboutDialogs, 1);
  actions->openMainMenuAction()->trigger();
  EXPECT_EQ(menuMaker->mainContextMenus, 1);
  actions->showTestSuitePanelAction()->trigger();
  EXPECT_EQ(recorded.testSuitePanels, 0) << "a disabled action does not trigger";
}

TEST_F(CoreActionsTest, TheLoginActionFollowsTheNetworkState) {
  makeActions();
  QAction* action = actions->userLoginLogoutAction();
  QSignalSpy loginDialogs(stack->viewContext.data(), &ViewContext::showLoginDialogRequested);
  EXPECT_EQ(action->text(), QStringLiteral("Login"));
  action->trigger();
  EXPECT_EQ(loginDialogs.count(), 1) << "offline: the login dialog";
  EXPECT_EQ(stack->network()->networkState(), NetworkState::Offline);

  // While connecting the action cancels the login.
  stack->network()->login();
  ASSERT_TRUE(stack->network()->networkState() == NetworkState::Connecting ||
              stack->network()->networkState() == NetworkState::Authenticating);
  EXPECT_EQ(action->text(), QStringLiteral("Cancel Login"));
  EXPECT_EQ(MAction::svgIcon(action), Glyphs::cancelLogin());
  action->trigger();
  EXPECT_EQ(stack->network()->networkState(), NetworkState::Offline);
  EXPECT_EQ(action->text(), QStringLiteral("Login"));

  ASSERT_TRUE(stack->loginAndSync());
  EXPECT_EQ(action->text(), QStringLiteral("Log out"));
  EXPECT_EQ(MAction::svgIcon(action), Glyphs::logout());
  LogCapture log;
  action->trigger();
  // Logging out is no state the action knows: it keeps its text and says so.
  ASSERT_EQ(stack->network()->networkState(), NetworkState::LoggingOut);
  EXPECT_EQ(action->text(), QStringLiteral("Log out"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected networkState: LoggingOut")));
  action->trigger();
  EXPECT_EQ(log.messages(QtCriticalMsg).count(QStringLiteral("Unexpected networkState: LoggingOut")), 2);
  ASSERT_TRUE(waitUntil([&] { return stack->network()->networkState() == NetworkState::Offline; }));
  EXPECT_EQ(action->text(), QStringLiteral("Login"));
  EXPECT_EQ(loginDialogs.count(), 1);
}

TEST_F(CoreActionsTest, OneSynchronizeTriggerStartsOneCycle) {
  makeActions();
  ASSERT_TRUE(stack->loginAndSync());
  QList<bool> inProgress;
  QObject::connect(stack->viewContext->controller(), &Controller::syncProgressInfoChanged, stack->viewContext, [&] {
    inProgress.append(stack->viewContext->controller()->syncProgressInfo().isInProgress());
  });
  actions->synchronizeAction()->trigger();
  ASSERT_TRUE(waitUntil([&] { return !inProgress.isEmpty() && !inProgress.last(); }, 20'000));
  nextTurns();
  EXPECT_EQ(inProgress.count(false), 1) << "one cycle ended";
  EXPECT_EQ(inProgress.first(), true);
}

TEST_F(CoreActionsTest, TheCameraShotsSwitchMirrorsTheStoredFlag) {
  makeActions();
  QAction* action = actions->toggleCameraShotsAction();
  EXPECT_FALSE(action->isChecked());
  action->trigger();
  EXPECT_TRUE(MyPresenceStatusConfig::getFrom(testProfile()).isUsePeriodicCameraShotsForMyUserPicture());
  nextTurns();
  EXPECT_TRUE(action->isChecked());

  // Another writer (the options) switches it off; another key of the section leaves it alone.
  changeProfile<MyPresenceStatusConfig>([](MyPresenceStatusConfig& config) {
    config.setUsePeriodicCameraShotsForMyUserPicture(false);
  });
  nextTurns();
  EXPECT_FALSE(action->isChecked());
  action->setChecked(true);  // out of step on purpose: only a change of the flag sets it
  changeProfile<MyPresenceStatusConfig>([](MyPresenceStatusConfig& config) { config.setUserIdleDetectorTimeoutInMinutes(7); });
  nextTurns();
  EXPECT_TRUE(action->isChecked());
  // The trigger inverts the stored flag, not the check state.
  action->trigger();
  EXPECT_TRUE(MyPresenceStatusConfig::getFrom(testProfile()).isUsePeriodicCameraShotsForMyUserPicture());
}

TEST_F(CoreActionsTest, TheDarkModeSwitchNamesTheModeItSwitchesTo) {
  makeActions();
  QAction* action = actions->toggleDarkModeAction();
  ASSERT_TRUE(PaletteConfig::getFrom(ApplicationConfig::global()).m_isDarkMode);
  EXPECT_EQ(action->text(), QStringLiteral("Light Mode"));
  action->trigger();
  nextTurns();
  EXPECT_FALSE(PaletteConfig::getFrom(ApplicationConfig::global()).m_isDarkMode);
  EXPECT_FALSE(PaletteConfig::getFrom(ApplicationConfig::global()).m_useSystemMode);
  EXPECT_EQ(action->text(), QStringLiteral("Dark Mode"));
  EXPECT_EQ(MAction::svgIcon(action), Glyphs::crescent());

  // A change of another palette key leaves the text alone; the mode from elsewhere is followed.
  changeApplication<PaletteConfig>([](PaletteConfig& config) { config.m_saturationDark = -40; });
  nextTurns();
  EXPECT_EQ(action->text(), QStringLiteral("Dark Mode"));
  changeApplication<PaletteConfig>([](PaletteConfig& config) { config.m_isDarkMode = true; });
  nextTurns();
  EXPECT_EQ(action->text(), QStringLiteral("Light Mode"));
  EXPECT_EQ(MAction::svgIcon(action), Glyphs::sun());
}

}  // namespace
}  // namespace core_actions_test
