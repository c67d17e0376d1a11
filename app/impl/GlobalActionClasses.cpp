/*
 * Implements the actions of the main window's menus and the watcher that turns palette settings
 * into colours. The actions that alter a setting do not touch the interface themselves: they save
 * a changed copy of the general settings. The visibility toggles then renew their texts from the
 * configUpdated signal, so a change made elsewhere reaches them the same way. Their constructors
 * also read the stored state once, because the signal reports only later changes.
 */
#include "app/impl/GlobalActionClasses.h"

#include <QDesktopServices>
#include <QMainWindow>

#include "app/impl/GlobalActionsMsg.h"
#include "app/update_checker/UpdateCheckerConfig.h"
#include "config/ApplicationConfig.h"
#include "core/execution_monitor/ExecutionMonitor.h"
#include "logger/widgets/LogViewerWidget.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "view_util/GeneralConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace app_impl {

namespace {

ApplicationConfig* applicationConfig() { return ApplicationConfig::global(); }

// Gives the stored section for reading; the handlers that change it work on a copy and save that.
const GeneralConfig& storedGeneralConfig() { return GeneralConfig::getFrom(applicationConfig()); }

}  // namespace

// The window is held as a plain pointer, so it must outlive the action.
ShowHideMainWindowAction::ShowHideMainWindowAction(QWidget* window, QObject* parent)
    : QAction(global_actions_impl::Msg::showHide(), parent), m_window(window) {
  connect(this, &QAction::triggered, this, &ShowHideMainWindowAction::onTriggered);
}

void ShowHideMainWindowAction::onTriggered() { WidgetUtil::toggleShowHide(m_window); }

QuitAction::QuitAction(QMainWindow* mainWindow, QObject* parent)
    : MAction(Glyphs::quit(), global_actions_impl::Msg::quitTheApplication(), parent), m_mainWindow(mainWindow) {
  // Deletion waits for the event loop, so the handling of the trigger ends before the window and
  // its children go. ClientApplication quits on the window's destroyed signal; closing the window
  // would not be enough, as quitting on the last closed window is turned off.
  connect(this, &QAction::triggered, this, [this] { m_mainWindow->deleteLater(); });
}

WebPageAction::WebPageAction(const QString& path, QObject* parent) : MAction(parent), m_path(path) {
  // The site is the update checker's setting, which may not be registered yet.
  applicationConfig()->registerCommonConfigSection(UpdateCheckerConfig());
  connect(this, &QAction::triggered, this, [this] {
    const QUrl url = pageUrl();
    if (url.isValid()) QDesktopServices::openUrl(url);
  });
  // Refreshes on every settings change without comparing, so the action appears as soon as a site
  // is set and hides when it is removed.
  connect(applicationConfig(), &ApplicationConfig::configUpdated, this, [this] { refresh(); });
  refresh();
}

// Puts the page's path in place of the site's own: with /shop in the setting and /feedback here,
// the result keeps the host and port and ends in /feedback.
QUrl WebPageAction::pageUrl() const {
  QUrl url = UpdateCheckerConfig::getFrom(applicationConfig()).webSiteUrl();
  // Needed before setPath(): an empty URL is invalid, but with a path added it would count as a
  // valid relative one, and the action would show without a site.
  if (!url.isValid()) return QUrl();
  url.setPath(m_path);
  return url;
}

void WebPageAction::refresh() { setVisible(pageUrl().isValid()); }

OpenUserManualAction::OpenUserManualAction(QObject* parent) : WebPageAction(QStringLiteral("/manual/index.html"), parent) {
  setText(global_actions_impl::Msg::userManual());
  setSvgIcon(Glyphs::questionCircle());
}

OpenSendFeedbackURLAction::OpenSendFeedbackURLAction(QObject* parent) : WebPageAction(QStringLiteral("/feedback"), parent) {
  setText(global_actions_impl::Msg::sendFeedback());
}

ShowLogAction::ShowLogAction(QWidget* hostWidget, QObject* parent)
    : MAction(Glyphs::log(), global_actions_impl::Msg::applicationLog(), parent), m_hostWidget(hostWidget) {
  connect(this, &QAction::triggered, this, [this] {
    // One viewer in the application: a second trigger raises the open one.
    ToolWidgetPopup(m_hostWidget, ToolWidgetKey(QStringLiteral("LogViewerWidget")))
        .inToolWindow(true)
        .popUp(new LogViewerWidget(), [](ToolWidget* toolWidget) { toolWidget->setKeepWindowPosIfOnDesktop(true); });
  });
}

SimulateClientCrashAction::SimulateClientCrashAction(QObject* parent)
    : MAction(Glyphs::flame(), global_actions_impl::Msg::simulateClientCrash(), parent) {
  connect(this, &QAction::triggered, this, [this] { popupMenu(); });
}

QWidget* SimulateClientCrashAction::popupMenu() {
  auto* menu = new MMenu(WidgetUtil::findWindow(this));
  menu->addTitle(text());
  menu->addText(global_actions_impl::Msg::crashSimulationExplanation());
  menu->addAction(Glyphs::flame(), global_actions_impl::Msg::simulateCrashInMainThread());
  // last() is the action added just above, so each connect must directly follow its addAction().
  connect(menu->actions().last(), &QAction::triggered, [] { ExecutionMonitor::simulateCrashInCurrentThread(); });
  menu->addAction(Glyphs::flame(), global_actions_impl::Msg::simulateCrashInWorkerThread());
  connect(menu->actions().last(), &QAction::triggered, [] { ExecutionMonitor::simulateCrashInNewThread(); });
  menu->popup();
  return menu;
}

ToggleMainMenuVisibilityAction::ToggleMainMenuVisibilityAction(QObject* parent) : QAction(parent) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
  connect(applicationConfig(), &ApplicationConfig::configUpdated, this,
          [this](const ConfigUpdatedEvent& event) { onConfigUpdated(event); });
  refresh();
}

// The text names the next step, not the state: while the menu is visible it offers to hide it.
void ToggleMainMenuVisibilityAction::refresh() {
  setText(storedGeneralConfig().isMainMenuVisible() ? global_actions_impl::Msg::hideMainMenu()
                                                    : global_actions_impl::Msg::showMainMenu());
}

// Only saves the flipped flag; the text follows through onConfigUpdated().
void ToggleMainMenuVisibilityAction::onTriggered() {
  GeneralConfig config = storedGeneralConfig();
  config.setMainMenuVisible(!config.isMainMenuVisible());
  config.saveTo(applicationConfig());
}

void ToggleMainMenuVisibilityAction::onConfigUpdated(const ConfigUpdatedEvent& event) {
  // The event carries the sections before and after the change, so updates that leave this flag
  // alone are skipped.
  if (GeneralConfig::getFrom(event.oldConfigSections()).isMainMenuVisible() !=
      GeneralConfig::getFrom(event.newConfigSections()).isMainMenuVisible())
    refresh();
}

ToggleStatusBarVisibilityAction::ToggleStatusBarVisibilityAction(QObject* parent) : QAction(parent) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
  connect(applicationConfig(), &ApplicationConfig::configUpdated, this,
          [this](const ConfigUpdatedEvent& event) { onConfigUpdated(event); });
  refresh();
}

// As with the main menu, a visible status bar gives the text for hiding it.
void ToggleStatusBarVisibilityAction::refresh() {
  setText(storedGeneralConfig().isStatusBarVisible() ? global_actions_impl::Msg::hideStatusBar()
                                                     : global_actions_impl::Msg::showStatusBar());
}

// Reads the flag anew at each trigger, so it flips the stored value even if something else changed
// it meanwhile.
void ToggleStatusBarVisibilityAction::onTriggered() {
  GeneralConfig config = storedGeneralConfig();
  config.setStatusBarVisible(!config.isStatusBarVisible());
  config.saveTo(applicationConfig());
}

void ToggleStatusBarVisibilityAction::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (GeneralConfig::getFrom(event.oldConfigSections()).isStatusBarVisible() !=
      GeneralConfig::getFrom(event.newConfigSections()).isStatusBarVisible())
    refresh();
}

SwitchViewModeActionGroup::SwitchViewModeActionGroup(QObject* parent)
    : QActionGroup(parent),
      m_single(new QAction(global_actions_impl::Msg::singleViewMode(), this)),
      m_split(new QAction(global_actions_impl::Msg::splitViewMode(), this)),
      m_mobile(new QAction(global_actions_impl::Msg::mobileViewMode(), this)) {
  // At most one mode is checked at a time, which saveToConfig() relies on when it takes the first
  // checked action.
  setExclusive(true);
  for (QAction* action : {m_single, m_split, m_mobile}) {
    action->setCheckable(true);
    addAction(action);
  }
  // The menus offer two choices; a stored mobile mode still has its own action.
  m_mobile->setVisible(false);
  loadFromConfig();
  // The group's triggered signal comes from an activated action, not from setChecked(), so loading
  // the stored mode never writes it back.
  connect(this, &QActionGroup::triggered, this, [this] { saveToConfig(); });
}

void SwitchViewModeActionGroup::loadFromConfig() {
  const int stored = int(storedGeneralConfig().viewMode().value());
  // The stored number is the index into this list, so the order must match the values of ViewMode:
  // 1 checks the split action. A number outside 0 to 2 yields a null pointer and leaves the checks
  // as they are.
  if (QAction* action = QList<QAction*>{m_single, m_split, m_mobile}.value(stored)) action->setChecked(true);
}

void SwitchViewModeActionGroup::saveToConfig() {
  GeneralConfig config = storedGeneralConfig();
  if (m_single->isChecked()) {
    config.setViewMode(ViewMode::Single);
  } else if (m_split->isChecked()) {
    config.setViewMode(ViewMode::Split);
  } else if (m_mobile->isChecked()) {
    config.setViewMode(ViewMode::Mobile);
  } else {
    // Reached when no action is checked; the stored mode is then kept.
    qCritical() << "Unhandled action";
    return;
  }
  config.saveTo(applicationConfig());
}

// Applies the stored colours at once, so the global palette is right before the first change
// arrives.
PaletteConfigWatcher::PaletteConfigWatcher(QObject* parent) : QObject(parent) {
  connect(applicationConfig(), &ApplicationConfig::configUpdated, this,
          [this](const ConfigUpdatedEvent& event) { onConfigUpdated(event); });
  updateMPaletteFromConfig();
}

void PaletteConfigWatcher::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (PaletteConfig::getFrom(event.oldConfigSections()) != PaletteConfig::getFrom(event.newConfigSections()))
    updateMPaletteFromConfig();
}

// Sets the colours of the active mode only. The other mode's tint, saturation and lightness wait
// in the settings until the mode is switched, which counts as a palette change and leads here
// again.
void PaletteConfigWatcher::updateMPaletteFromConfig() {
  const PaletteConfig& config = PaletteConfig::getFrom(applicationConfig());
  if (config.m_isDarkMode) {
    MPalette::global()->setDarkColors(HslFilter(0, config.m_saturationDark, config.m_lightnessDark).apply(config.m_tintColorDark));
  } else {
    MPalette::global()->setLightColors(
        HslFilter(0, config.m_saturationLight, config.m_lightnessLight).apply(config.m_tintColorLight));
  }
}

}  // namespace app_impl

#include "app/impl/moc_GlobalActionClasses.cpp"
