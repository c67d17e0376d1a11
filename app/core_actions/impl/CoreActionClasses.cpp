/*
 * Supplies the behaviour behind the core actions: what a trigger does, and how text, icon or check
 * mark follow the current state. The options, meetings, task board, sessions and about actions
 * look up a callable in ShellPlugins::instance(), once to decide whether they are permitted and
 * again when triggered. The login and toggle actions keep no copy of the state: a trigger reads it
 * afresh and acts on it, and the display is adjusted when a signal reports the change. Their
 * constructors set the first display themselves, because a signal only tells of later changes.
 */
#include "app/core_actions/impl/CoreActionClasses.h"

#include <QDebug>

#include "app/core_actions/impl/Msg.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/internationalization/TrCommon.h"
#include "engine/permission_watchers/UiCanSeeMeetingBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeTaskBoardPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "view_util/MenuMaker.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace core_actions_impl {

namespace {

// A view of a later component in a tool widget over the main widget, maximised in the overlay and
// in a desktop window of its own in the split view mode.
void popupBoardView(ViewContext* viewContext, const QString& toolWidgetName,
                    const std::function<QWidget*(ViewContext*, QWidget*)>& createView) {
  // Calling an empty std::function throws std::bad_function_call, so a missing view ends here with
  // nothing shown, even if onTriggered() is called without the permission check.
  if (!createView) return;
  QWidget* mainWidget = viewContext->mainWidget();
  // The main widget serves twice: as the parent handed to the factory and as the area the popup is
  // laid over.
  QWidget* view = createView(viewContext, mainWidget);
  ToolWidgetPopup(viewContext, toolWidgetName)
      .over(mainWidget)
      .inToolWindowInSplitViewMode()
      .popUp(view, [](ToolWidget* toolWidget) { toolWidget->setMaximizedInOverlay(true); });
}

}  // namespace

OptionsAction::OptionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::settings(), TrCommon::options(), viewContext, parent) {}

// Both conditions must hold, and the table is asked first, so without an options dialog the base
// class is not consulted. The entry is read on each call rather than remembered, so one filled in
// later counts from the next call on.
bool OptionsAction::isPermissionGranted() const {
  return bool(ShellPlugins::instance().optionsDialog) && InteractiveAction::isPermissionGranted();
}

void OptionsAction::onTriggered() {
  const auto& optionsDialog = ShellPlugins::instance().optionsDialog;
  if (optionsDialog) optionsDialog(viewContext()->hostWidgetForPopupIn(), viewContext()->profile(), QString());
}

// The first refresh() gives the action its text and icon for the state the network is in now;
// without it the action would stay blank until the next state change.
UserLoginLogoutAction::UserLoginLogoutAction(ViewContext* viewContext, QObject* parent)
    : MAction(parent), m_viewContext(viewContext) {
  refresh();
  connect(viewContext->network(), &Network::networkStateChanged, this, [this] { onNetworkStateChanged(); });
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

void UserLoginLogoutAction::onNetworkStateChanged() { refresh(); }

// The text names what a trigger would do, not the state itself, so the grouping of states here has
// to stay in step with onTriggered(). A state outside the listed ones is logged and leaves the
// former text and icon in place.
void UserLoginLogoutAction::refresh() {
  const NetworkState state = m_viewContext->network()->networkState();
  switch (state.value()) {
    case NetworkState::Offline:
    case NetworkState::ServerUnreachable:
      setText(TrCommon::login());
      setSvgIcon(Glyphs::login());
      return;
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
      setText(Msg::cancelLogin());
      setSvgIcon(Glyphs::cancelLogin());
      return;
    case NetworkState::LoggedIn:
      setText(Msg::logout());
      setSvgIcon(Glyphs::logout());
      return;
    default:
      qCritical().noquote() << "Unexpected networkState:" << state.name();
  }
}

// Decides by the network state at the moment of the trigger, not by the text on display. Breaking
// off an attempt and ending a session are the same call: in Connecting the action reads "Cancel
// Login", in LoggedIn "Log out", and both reach network->logout().
void UserLoginLogoutAction::onTriggered() {
  Network* network = m_viewContext->network();
  const NetworkState state = network->networkState();
  switch (state.value()) {
    case NetworkState::Offline:
    case NetworkState::ServerUnreachable:
      // The main widget answers with the login dialog over itself.
      m_viewContext->showLoginDialog();
      return;
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
      network->logout();
      return;
    default:
      qCritical().noquote() << "Unexpected networkState:" << state.name();
  }
}

SynchronizeAction::SynchronizeAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::synchronize(), Msg::synchronize(), viewContext, parent) {}

void SynchronizeAction::onTriggered() { viewContext()->controller()->startSyncCycle(); }

// The watcher is built for the user id that the model holds at construction; the id is not read
// again here. The action is passed as the watcher's parent.
ShowMeetingsAction::ShowMeetingsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::calendar(), Msg::meetings(), viewContext, parent) {
  Model* model = viewContext->model();
  setPermissionWatcher(new UiCanSeeMeetingBoardPermissionWatcher(model->myUserId(), model->engine(), this));
}

// Needs the view's factory as well as whatever the base class demands, which has the watcher set
// in the constructor to go by.
bool ShowMeetingsAction::isPermissionGranted() const {
  return bool(ShellPlugins::instance().meetingsView) && InteractiveAction::isPermissionGranted();
}

void ShowMeetingsAction::onTriggered() {
  popupBoardView(viewContext(), QStringLiteral("MeetingsView"), ShellPlugins::instance().meetingsView);
}

// Set up like ShowMeetingsAction, but with the watcher for the task board, so the two boards can
// be permitted independently of each other.
ShowTaskBoardAction::ShowTaskBoardAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::taskBoard(), Msg::taskBoard(), viewContext, parent) {
  Model* model = viewContext->model();
  setPermissionWatcher(new UiCanSeeTaskBoardPermissionWatcher(model->myUserId(), model->engine(), this));
}

bool ShowTaskBoardAction::isPermissionGranted() const {
  return bool(ShellPlugins::instance().taskBoardView) && InteractiveAction::isPermissionGranted();
}

void ShowTaskBoardAction::onTriggered() {
  popupBoardView(viewContext(), QStringLiteral("TaskBoardView"), ShellPlugins::instance().taskBoardView);
}

// The check mark is taken from the stored flag before any signal is connected. Later changes of
// the flag arrive through onProfileUpdated(), including those made elsewhere.
ToggleCameraShotsAction::ToggleCameraShotsAction(Profile* profile, QObject* parent)
    : MAction(Glyphs::camera(), Msg::cameraShots(), parent), m_profile(profile) {
  setCheckable(true);
  setChecked(MyPresenceStatusConfig::getFrom(profile).isUsePeriodicCameraShotsForMyUserPicture());
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
  connect(profile, &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
}

void ToggleCameraShotsAction::onTriggered() {
  // From the stored flag, not the check state, which the trigger has already flipped.
  MyPresenceStatusConfig config = MyPresenceStatusConfig::getFrom(m_profile);
  // Worked through: with false stored, a click makes Qt check the action, and the negated flag
  // saves true, matching the mark. Negating isChecked() instead would turn the already flipped
  // true back into false.
  config.setUsePeriodicCameraShotsForMyUserPicture(!config.isUsePeriodicCameraShotsForMyUserPicture());
  config.saveTo(m_profile);
}

// Compares the flag before and after the update, so a profile change that leaves it alone does not
// touch the check mark. setChecked() does not emit triggered(), so following the profile here
// cannot start another save.
void ToggleCameraShotsAction::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const bool oldValue = MyPresenceStatusConfig::getFrom(event.oldConfigSections()).isUsePeriodicCameraShotsForMyUserPicture();
  const bool newValue = MyPresenceStatusConfig::getFrom(event.newConfigSections()).isUsePeriodicCameraShotsForMyUserPicture();
  if (oldValue != newValue) setChecked(newValue);
}

OpenMainMenuAction::OpenMainMenuAction(ViewContext* viewContext, QObject* parent)
    : MAction(Glyphs::threeBarMenu(), parent), m_viewContext(viewContext) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

// Without a menu maker in the context the trigger does nothing.
void OpenMainMenuAction::onTriggered() {
  if (MenuMaker* menuMaker = m_viewContext->menuMaker()) menuMaker->popupMainContextMenu();
}

ToggleDarkModeAction::ToggleDarkModeAction(QObject* parent) : MAction(parent) {
  adjust();
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          [this](const ConfigUpdatedEvent& event) { onConfigUpdated(event); });
}

// Reads the global config, not an event, so it serves the constructor and onConfigUpdated() alike.
void ToggleDarkModeAction::adjust() {
  if (PaletteConfig::getFrom(ApplicationConfig::global()).m_isDarkMode) {
    setText(Msg::lightMode());
    setSvgIcon(Glyphs::sun());
  } else {
    setText(Msg::darkMode());
    setSvgIcon(Glyphs::crescent());
  }
}

void ToggleDarkModeAction::onTriggered() {
  // System mode goes off first, so the switch starts from the mode on screen.
  PaletteConfig config = PaletteConfig::getFrom(ApplicationConfig::global());
  // Example: with dark mode on, this saves system mode off and m_isDarkMode false. The text is not
  // touched here; it becomes "Dark Mode" once configUpdated reports the new value.
  config.setUseSystemMode(false);
  config.m_isDarkMode = !config.m_isDarkMode;
  config.saveTo(ApplicationConfig::global());
}

void ToggleDarkModeAction::onConfigUpdated(const ConfigUpdatedEvent& event) {
  // Only a change of the dark flag matters to the text and icon; other config updates are passed
  // over.
  if (PaletteConfig::getFrom(event.oldConfigSections()).m_isDarkMode !=
      PaletteConfig::getFrom(event.newConfigSections()).m_isDarkMode)
    adjust();
}

ShowMyUserSessionsAction::ShowMyUserSessionsAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::laptopAndSmartphone(), Msg::myUserSessions(), viewContext, parent) {}

bool ShowMyUserSessionsAction::isPermissionGranted() const {
  return bool(ShellPlugins::instance().userSessionInfosView) && InteractiveAction::isPermissionGranted();
}

void ShowMyUserSessionsAction::onTriggered() {
  const auto& createView = ShellPlugins::instance().userSessionInfosView;
  if (!createView) return;
  // Goes over the whole window that contains the main widget, whereas the boards go over the main
  // widget itself.
  ToolWidgetPopup(viewContext(), QStringLiteral("UserSessionInfosView"))
      .over(viewContext()->mainWidget()->window())
      .inToolWindowInSplitLayout()
      .popUpMaking(
          [this, &createView](ToolWidget* toolWidget) {
            // The view is made inside the callback because it needs the finished tool widget as
            // its parent. The scroll area around it is what the popup receives as content.
            auto* scrollArea = new MScrollArea(createView(viewContext(), toolWidget), toolWidget);
            // The title is set on the scroll area, since that and not the inner view is the widget
            // returned; it repeats the action's own text.
            scrollArea->setWindowTitle(text());
            return scrollArea;
          },
          [](ToolWidget* toolWidget) {
            // Unlike the boards, this view does not fill the overlay, and it asks for a visible
            // title bar.
            toolWidget->setMaximizedInOverlay(false);
            toolWidget->setTitleBarVisible(true);
            toolWidget->setUndockableIfOnDesktop(true);
          });
}

ShowAboutDialogAction::ShowAboutDialogAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::information(), Msg::aboutQuelda(), viewContext, parent) {}

bool ShowAboutDialogAction::isPermissionGranted() const {
  return bool(ShellPlugins::instance().aboutDialog) && InteractiveAction::isPermissionGranted();
}

// The entry is tested again at the trigger, so an empty one is skipped rather than called.
void ShowAboutDialogAction::onTriggered() {
  if (const auto& aboutDialog = ShellPlugins::instance().aboutDialog) aboutDialog(viewContext());
}

ShowTestSuitePanelAction::ShowTestSuitePanelAction(ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::testCase(), Msg::testSuite(), viewContext, parent) {}

// False whatever the table holds, so filling in testSuitePanel does not make the action permitted.
// onTriggered() does not ask for permission and still opens the panel when called directly with an
// entry present.
bool ShowTestSuitePanelAction::isPermissionGranted() const { return false; }

void ShowTestSuitePanelAction::onTriggered() {
  if (const auto& testSuitePanel = ShellPlugins::instance().testSuitePanel) testSuitePanel(viewContext());
}

}  // namespace core_actions_impl
