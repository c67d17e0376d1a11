/*
 * Assembles the main window and ties the profile tabs to the application-wide services: actions,
 * tray icon, status bar, link commands and update checks. The constructor sets up the parts in
 * order of dependency, and afterwards the window mostly reacts to signals. A tab change rebuilds
 * the status bar and is passed on as currentMainWidgetChanged(), while a configuration change is
 * compared with the old values before anything is done. Closing and minimizing may send the window
 * to the system tray instead, depending on the settings.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QDebug>
#include <QScroller>
#include <QScrollerProperties>
#include <QStatusBar>
#include <QTimer>

#include <utility>

#include "app/CentralTabWidget.h"
#include "app/GlobalActionsImpl.h"
#include "app/ClientApplicationIconBadge.h"
#include "app/MainWidgetsSummaryInfo.h"
#include "app/SystemTrayIcon.h"
#include "app/impl/GlobalActionClasses.h"
#include "app/impl/MainWindowParts.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/NetworkFactory.h"
#include "app/main_widget/WelcomeWidget.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerCertificatePinStore.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "app/status_bar/StatusBar.h"
#include "config/Profile.h"
#include "app/update_checker/UpdateChecker.h"
#include "app/url_command_processor/UrlCommandProcessor.h"
#include "app/url_command_processor/UrlCommandReceiver.h"
#include "app/ClientApplication.h"
#include "app/update_checker/UpdateCheckerConfig.h"
#include "app/user_login_dialog/UserLoginDialog.h"
#include "config/ApplicationConfig.h"
#include "core/misc/DistributionChannel.h"
#include "core/single_instance_app_guard/StartupManager.h"
#include "view_util/AppContext.h"
#include "view_util/GeneralConfig.h"
#include "view_util/TrustedServerCertificatesConfig.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/mac_dock_panel/MacDockPanel.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

// Changes Qt's defaults for the whole process. Metrics not listed here keep their previous
// defaults, because a new QScrollerProperties starts from those.
void setDefaultKineticScrolling() {
  QScrollerProperties properties;
  properties.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.8);
  properties.setScrollMetric(QScrollerProperties::DragVelocitySmoothingFactor, 0.9);
  properties.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.25);
  properties.setScrollMetric(QScrollerProperties::MaximumClickThroughVelocity, 0);
  properties.setScrollMetric(QScrollerProperties::AcceleratingFlickMaximumTime, 0.2);
  properties.setScrollMetric(QScrollerProperties::AcceleratingFlickSpeedupFactor, 1.5);
  QScrollerProperties::setDefaultScrollerProperties(properties);
}

}  // namespace

MainWindow::MainWindow() : QMainWindow(nullptr) {
  // Every network made from here on asks the user about a certificate that does not verify.
  NetworkFactory::setServerCertificateTrustAskerFactory(&UserLoginDialog::createServerCertificateTrustAsker);
  // Before the tabs make the profiles' networks, which word a changed certificate by these records.
  TrustedServerCertificatesConfig::recordEarlierPinsForTheirProfiles(ApplicationConfig::global()->profiles(),
                                                                     ServerCertificatePinStore::instance());

  // The context and the actions need each other: the actions take the context in their
  // constructor, and the context receives the finished actions later through init(). The tab
  // widget is created in between, so it does not exist yet while the actions are being built.
  m_appContext = new AppContext(this);
  m_globalActions = new GlobalActionsImpl(m_appContext, this, this);
  m_centralTabWidget = new CentralTabWidget(this);
  // The cast gives null if the application object is of another class; the window then starts
  // without link commands.
  const ClientApplication* application = dynamic_cast<ClientApplication*>(QCoreApplication::instance());
  auto* urlCommandReceiver = new UrlCommandReceiver(application ? application->args().m_urlCommands : QStringList(), this);
  m_urlCommandProcessor = new UrlCommandProcessor(m_appContext);
  m_appContext->init(m_globalActions);
  setDefaultKineticScrolling();
  setCentralWidget(m_centralTabWidget);
  setFocusProxy(m_centralTabWidget);

  connect(m_centralTabWidget, &QTabWidget::currentChanged, this, &MainWindow::onCurrentMainWidgetChanged);
  ApplicationConfig* config = ApplicationConfig::global();
  connect(config, &ApplicationConfig::configUpdated, this, &MainWindow::onConfigUpdated);
  connect(MacDockPanel::global(), &MacDockPanel::dockIconClicked, this, [this] { WidgetUtil::showRaiseActivate(this); });

  // Must come after the tab widget, which the constructor of MainWidgetsSummaryInfo reads at once.
  // The icon badge further down takes this object in turn.
  m_summaryInfo = new MainWidgetsSummaryInfo(this, this);
  new app_impl::MainWindowTitleHandler(this);
  new app_impl::MainMenuHandler(this);

  // With a tray, this constructor does not show the window itself. Without one, a zero timer shows
  // it once the event loop runs, when construction is complete.
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    m_trayIcon = new SystemTrayIcon(m_appContext, this);
  } else {
    QTimer::singleShot(0, this, [this] { WidgetUtil::showRaiseActivate(this); });
  }

  new ClientApplicationIconBadge(m_summaryInfo, this, this);

  // Brings the status bar and the listeners up to date with the tab that is current now, since a
  // change made before the connection above went unnoticed.
  refreshStatusBar();
  emit currentMainWidgetChanged();
  connect(config, &ApplicationConfig::showOptionsWidgetRequested, this, &MainWindow::onShowOptionsWidgetRequested);

  new app_impl::MainWindowUiPrefsKeeper(this);
  new MPaletteWatcher(this);

  if (DistributionChannel::isAppStore()) setMinimumSize(640, 480);

  // Links of the client's scheme: from the platform while running, and from the command line one
  // turn after the window exists. A second start's links come through ClientApplication.
  connect(urlCommandReceiver, &UrlCommandReceiver::commandReceived, m_urlCommandProcessor, &UrlCommandProcessor::process);
  // The processor is the timer's context object, so the call is dropped if the processor is
  // destroyed first.
  QTimer::singleShot(0, m_urlCommandProcessor, [processor = m_urlCommandProcessor, urlCommandReceiver] {
    for (const QByteArray& command : urlCommandReceiver->startupCommands()) processor->process(command);
  });

  UpdateChecker* updateChecker = UpdateChecker::instance(m_appContext);
  // Decides about the background check at startup; onConfigUpdated() does not look at this
  // setting.
  if (UpdateCheckerConfig::getFrom(config).m_isAutoCheckForUpdatesEnabled) {
    qDebug() << "Start auto update.";
    updateChecker->startBackgroundCheck();
  }
}

MainWindow::~MainWindow() {
  delete m_trayIcon;
  // QWidget's destructor still closes the window, and the events of that reach the profiles'
  // widgets, whose model changes would come through the summary back to this half-destroyed window.
  delete std::exchange(m_summaryInfo, nullptr);
}

// Removes the earlier entry first, then applies the current setting, whether that turns automatic
// startup on or off.
void MainWindow::updateAutomaticStartup() {
  StartupManager::removeAutostartEntryOfEarlierBuild();
  StartupManager::setAutomaticStartupEnabled(
      GeneralConfig::getFrom(ApplicationConfig::global()).isStartWhenOperatingSystemStarts());
}

// Returns null when there is no tab or when the current one is not a MainWidget, for example a
// WelcomeWidget. Callers have to check.
MainWidget* MainWindow::currentMainWidget() const {
  return m_centralTabWidget ? qobject_cast<MainWidget*>(m_centralTabWidget->currentWidget()) : nullptr;
}

// Logs out every profile that is logged in and calls done once no network is in the LoggingOut
// state. The call to done is never made from inside this function: it is always queued, even when
// there was nothing to log out. If the window is destroyed before then, done is not called.
void MainWindow::logOutProfiles(const std::function<void()>& done) {
  QList<QPointer<Network>> networks;
  for (int i = 0; m_centralTabWidget && i < m_centralTabWidget->count(); ++i) {
    QWidget* tab = m_centralTabWidget->widget(i);
    if (auto* mainWidget = qobject_cast<MainWidget*>(tab)) {
      networks.append(mainWidget->viewContext()->network());
    } else if (auto* welcomeWidget = qobject_cast<WelcomeWidget*>(tab)) {
      networks.append(welcomeWidget->network());
    }
  }
  // Serves as the receiver of the connections, so they can all be cut together without touching
  // other connections of the networks.
  auto* waiter = new QObject(this);
  const QPointer<MainWindow> window = this;
  const auto finishWhenNoneLogsOut = [waiter, window, networks, done] {
    // A network that has been deleted meanwhile counts as finished.
    for (const QPointer<Network>& network : networks) {
      if (network && network->networkState() == NetworkState::LoggingOut) return;
    }
    // Once only, and not inside a network's own signal: done may take the window and the
    // networks with it.
    for (const QPointer<Network>& network : networks) {
      if (network) disconnect(network, nullptr, waiter, nullptr);
    }
    // Deletion is deferred because this code may be running in a call that was delivered to the
    // waiter itself.
    waiter->deleteLater();
    QTimer::singleShot(0, QCoreApplication::instance(), [window, done] {
      if (window) done();
    });
  };
  // All logouts start before any signal is connected. Otherwise, if the first network finished
  // immediately, the check would find none logging out and end the wait while the second was still
  // logged in.
  for (const QPointer<Network>& network : networks) {
    if (network->isLoggedIn()) network->logout();
  }
  for (const QPointer<Network>& network : networks) {
    connect(network, &Network::networkStateChanged, waiter, finishWhenNoneLogsOut);
  }
  // Covers the case in which no further signal will come, because all networks are offline
  // already. If one is still logging out, this returns at once and its next state change repeats
  // the check.
  finishWhenNoneLogsOut();
}

void MainWindow::onCurrentMainWidgetChanged() {
  refreshStatusBar();
  emit currentMainWidgetChanged();
}

// Rebuilt for the current profile; a welcome tab or the setting off leaves the window without one.
void MainWindow::refreshStatusBar() {
  MainWidget* mainWidget = currentMainWidget();
  const bool isVisible = GeneralConfig::getFrom(ApplicationConfig::global()).isStatusBarVisible();
  // QMainWindow owns its status bar and disposes of the previous one when another, or null, is
  // set.
  setStatusBar(isVisible && mainWidget ? StatusBar::createImpl(mainWidget->viewContext(), this) : nullptr);
}

// Acts on differences between the old and new sections, so saving unrelated options neither
// touches the startup entry nor rebuilds the status bar.
void MainWindow::onConfigUpdated(const ConfigUpdatedEvent& event) {
  const GeneralConfig& oldGeneral = GeneralConfig::getFrom(event.oldConfigSections());
  const GeneralConfig& newGeneral = GeneralConfig::getFrom(event.newConfigSections());
  if (oldGeneral.isStartWhenOperatingSystemStarts() != newGeneral.isStartWhenOperatingSystemStarts())
    StartupManager::setAutomaticStartupEnabled(newGeneral.isStartWhenOperatingSystemStarts());
  if (oldGeneral.isStatusBarVisible() != newGeneral.isStatusBarVisible()) refreshStatusBar();
}

// The options dialog comes with its own component, through the shell's table; none until then.
void MainWindow::onShowOptionsWidgetRequested(Profile* profile, const QString& configSectionClassName) {
  const auto& optionsDialog = ShellPlugins::instance().optionsDialog;
  if (!optionsDialog) return;
  // The dialog belongs to this window unless the profile is active and its tab is a MainWidget;
  // then it goes to the window that contains that widget. A missing widget or a welcome tab fails
  // the cast and leaves this window as the host.
  QWidget* host = this;
  if (profile->isActive()) {
    if (QWidget* widget = m_centralTabWidget->findWidgetByProfile(profile); qobject_cast<MainWidget*>(widget))
      host = widget->window();
  }
  optionsDialog(host, profile, configSectionClassName);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Hiding instead of closing requires a tray as well as the setting, since without a tray icon
  // the user could not bring the window back from there.
  if (hasSystemTray() && GeneralConfig::getFrom(ApplicationConfig::global()).isMinimizeToSystemTrayOnClose()) {
    event->ignore();
    WidgetUtil::toggleShowHide(this);
    return;
  }
  // Reached when the window is really to close: Qt deletes it once the close event has been
  // accepted.
  setAttribute(Qt::WA_DeleteOnClose);
  QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* stateEvent = static_cast<QWindowStateChangeEvent*>(event);
  // Reacts to the step into the minimized state, not to other state changes while minimized. Going
  // from maximized to minimized passes the test; a change whose old state already included
  // minimized does not.
  if (isMinimized() && !(stateEvent->oldState() & Qt::WindowMinimized) && hasSystemTray() &&
      GeneralConfig::getFrom(ApplicationConfig::global()).isMinimizeToSystemTrayOnMinimize()) {
    hide();
  }
}

#include "app/moc_MainWindow.cpp"
