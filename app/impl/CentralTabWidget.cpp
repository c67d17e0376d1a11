#include "app/CentralTabWidget.h"

#include <QContextMenuEvent>
#include <QTabBar>

#include "app/MainWindow.h"
#include "app/impl/CentralTabWidgetParts.h"
#include "app/main_widget/DataLayerExceptionBox.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/NetworkFactory.h"
#include "app/main_widget/WelcomeWidget.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/prime/DataLayerException.h"
#include "network/Network.h"
#include "view_util/AppContext.h"
#include "view_util/MainWindowUiConfig.h"
#include "view_util/ViewContext.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

CentralTabWidget::CentralTabWidget(MainWindow* mainWindow) : QTabWidget(mainWindow), m_mainWindow(mainWindow) {
  setObjectName(QStringLiteral("CentralTabWidget"));
  auto* tabBar = new app_impl::MainWindowTabBar(this);
  setTabBar(tabBar);
  // The first tabs are built before the connections, so building them stores no order.
  updateFromConfig();
  connect(tabBar, &QTabBar::tabMoved, this, &CentralTabWidget::saveToConfig, Qt::QueuedConnection);
  connect(tabBar, &QTabBar::currentChanged, this, &CentralTabWidget::saveToConfig, Qt::QueuedConnection);
  ApplicationConfig* config = ApplicationConfig::global();
  connect(config, &ApplicationConfig::profileCreated, this, &CentralTabWidget::onProfileCreated);
  connect(config, &ApplicationConfig::profileDeleted, this, &CentralTabWidget::updateFromConfig);
  connect(config, &ApplicationConfig::profileActiveChanged, this, &CentralTabWidget::updateFromConfig);
  connect(config, &ApplicationConfig::profileNameChanged, this, &CentralTabWidget::onProfileNameChanged);
  if (AppContext* context = appContext())
    connect(context, &AppContext::setCurrentProfileRequested, this, &CentralTabWidget::setCurrentTabByProfileName);
  new MouseClickWatcher(this);
}

AppContext* CentralTabWidget::appContext() const { return m_mainWindow ? m_mainWindow->appContext() : nullptr; }

QList<MainWidget*> CentralTabWidget::mainWidgets() const {
  QList<MainWidget*> result;
  for (int i = 0; i < count(); ++i) {
    if (auto* mainWidget = qobject_cast<MainWidget*>(widget(i))) result.append(mainWidget);
  }
  return result;
}

QWidget* CentralTabWidget::findWidgetByProfile(const Profile* profile) const {
  for (int i = 0; i < count(); ++i) {
    if (findProfileByWidget(widget(i)) == profile) return widget(i);
  }
  return nullptr;
}

Profile* CentralTabWidget::findProfileByWidget(QWidget* widget) const {
  if (auto* mainWidget = qobject_cast<MainWidget*>(widget)) return mainWidget->viewContext()->profile();
  if (auto* welcomeWidget = qobject_cast<WelcomeWidget*>(widget)) return welcomeWidget->profile();
  return nullptr;
}

QString CentralTabWidget::findProfileNameByWidget(QWidget* widget) const {
  const Profile* profile = findProfileByWidget(widget);
  return profile ? profile->profileName() : QString();
}

QList<Profile*> CentralTabWidget::profiles() const {
  ApplicationConfig* config = ApplicationConfig::global();
  QList<Profile*> result;
  for (const QString& name : MainWindowUiConfig::getFrom(config).profileTabOrder()) {
    Profile* profile = config->findProfile(name);
    if (profile && !result.contains(profile)) result.append(profile);
  }
  for (Profile* profile : config->profiles()) {
    if (!result.contains(profile)) result.append(profile);
  }
  return result;
}

void CentralTabWidget::updateFromConfig() {
  const QList<Profile*> all = profiles();
  QList<Profile*> active;
  for (Profile* profile : all) {
    if (profile->isActive()) active.append(profile);
  }
  if (active.isEmpty() && !all.isEmpty()) {
    // At least one profile always has a tab; the change of the active flag comes back here.
    all.first()->setActive(true);
    return;
  }

  for (int i = count() - 1; i >= 0; --i) {
    Profile* profile = findProfileByWidget(widget(i));
    if (profile && (!all.contains(profile) || !profile->isActive())) removeWidget(widget(i));
  }

  for (Profile* profile : active) {
    if (findWidgetByProfile(profile)) continue;
    if (MainWidget::isDatabaseDirExistsAndUnlocked(profile)) {
      createMainWidget(profile, NetworkFactory::createNetwork(profile, nullptr));
    } else {
      // A profile that logs in by itself does so without a local database too: a user who removed
      // the cache folder to free space keeps the settings. Not after a main widget that could not
      // be built, which would be built again on the login.
      createWelcomeWidget(profile)->logInByItselfLater();
    }
  }

  for (int j = 0; j < active.size(); ++j) {
    const int index = indexOf(findWidgetByProfile(active.at(j)));
    if (index >= 0 && index != j) tabBar()->moveTab(index, j);
  }

  const MainWindowUiConfig& uiConfig = MainWindowUiConfig::getFrom(ApplicationConfig::global());
  if (QWidget* current = findWidgetByProfile(ApplicationConfig::global()->findProfile(uiConfig.currentProfileTab())))
    setCurrentWidget(current);
}

void CentralTabWidget::saveToConfig() {
  QStringList order;
  for (int i = 0; i < count(); ++i) order.append(findProfileNameByWidget(widget(i)));
  MainWindowUiConfig uiConfig = MainWindowUiConfig::getFrom(ApplicationConfig::global());
  uiConfig.setProfileTabOrder(order);
  uiConfig.setCurrentProfileTab(findProfileNameByWidget(currentWidget()));
  uiConfig.saveTo(ApplicationConfig::global());
}

MainWidget* CentralTabWidget::createMainWidget(Profile* profile, Network* network) {
  return createMainWidget(profile, network, BuildAttempt::First);
}

MainWidget* CentralTabWidget::createMainWidget(Profile* profile, Network* network, BuildAttempt attempt) {
  const QPointer<Network> givenNetwork = network;
  MainWidget* mainWidget = nullptr;
  try {
    mainWidget = MainWidget::createImpl(profile, network, appContext(), this);
    // The tab's indicators read the profile's unread messages.
    addTab(mainWidget, profile->profileName());
  } catch (const DataLayerException& exception) {
    if (mainWidget) discardNow(mainWidget, false);
    if (givenNetwork && !givenNetwork->parent()) givenNetwork->deleteLater();
    // Damage met while building: the mark it left makes the opening of the next build set the file
    // aside, as a start does.
    if (exception.isDatabaseDamaged() && attempt == BuildAttempt::First)
      return createMainWidget(profile, NetworkFactory::createNetwork(profile, nullptr), BuildAttempt::AfterDamage);
    // A profile whose local data cannot be set up keeps a tab all the same, with the login form to
    // try again from, and the user is told why: the window must not be lost with it.
    DataLayerExceptionBox::show(exception);
    createWelcomeWidget(profile);
    return nullptr;
  }
  connect(mainWidget, &MainWidget::recreateRequested, this, &CentralTabWidget::onMainWidgetRecreateRequested);
  connect(mainWidget, &MainWidget::setAsCurrentWidgetInCentralTabWidgetRequested, this,
          [this](MainWidget* widget) { setCurrentWidget(widget); });
  // Met inside an event of the widget (a paint, a layout): the widget goes once that event is over.
  connect(mainWidget, &MainWidget::damagedWhileBuilding, this, &CentralTabWidget::onMainWidgetDamagedWhileBuilding,
          Qt::QueuedConnection);
  emit mainWidgetCreated(mainWidget);
  return mainWidget;
}

void CentralTabWidget::discardNow(MainWidget* mainWidget, bool wasAnnounced) {
  ViewContext* viewContext = mainWidget->viewContext();
  const int index = indexOf(mainWidget);
  if (index >= 0) removeTab(index);
  if (wasAnnounced) emit mainWidgetDeleted(mainWidget);
  delete mainWidget;
  // Its storage and lock went over to the view context: the file is closed and the folder free for
  // the next build at once, not a turn later.
  delete viewContext;
}

WelcomeWidget* CentralTabWidget::createWelcomeWidget(Profile* profile) {
  auto* welcomeWidget = new WelcomeWidget(profile, appContext(), this);
  addTab(welcomeWidget, profile->profileName());
  setCurrentWidget(welcomeWidget);
  connect(welcomeWidget, &WelcomeWidget::done, this, &CentralTabWidget::onWelcomeWidgetDone);
  return welcomeWidget;
}

void CentralTabWidget::removeWidget(QWidget* widget) {
  widget->deleteLater();
  removeTab(indexOf(widget));
  if (auto* mainWidget = qobject_cast<MainWidget*>(widget)) emit mainWidgetDeleted(mainWidget);
}

void CentralTabWidget::setCurrentTabByProfile(Profile* profile) {
  if (QWidget* widget = findWidgetByProfile(profile)) setCurrentWidget(widget);
}

void CentralTabWidget::setCurrentTabByProfileName(const QString& profileName) {
  if (Profile* profile = ApplicationConfig::global()->findProfile(profileName)) setCurrentTabByProfile(profile);
}

void CentralTabWidget::onWelcomeWidgetDone() {
  auto* welcomeWidget = qobject_cast<WelcomeWidget*>(sender());
  if (!welcomeWidget) return;
  Profile* profile = welcomeWidget->profile();
  Network* network = welcomeWidget->network();
  const bool wasCurrent = currentWidget() == welcomeWidget;
  const int index = indexOf(welcomeWidget);
  // The logged-in network goes over to the main widget before the welcome widget is deleted.
  welcomeWidget->deleteLater();
  removeTab(index);
  createMainWidget(profile, network);
  QWidget* profileWidget = findWidgetByProfile(profile);
  tabBar()->moveTab(indexOf(profileWidget), index);
  if (wasCurrent) setCurrentWidget(profileWidget);
}

void CentralTabWidget::onMainWidgetDamagedWhileBuilding(MainWidget* mainWidget) {
  // Queued: the widget may have gone meanwhile.
  if (!mainWidgets().contains(mainWidget)) return;
  Profile* profile = findProfileByWidget(mainWidget);
  const int index = indexOf(mainWidget);
  const bool wasCurrent = currentWidget() == mainWidget;
  discardNow(mainWidget, true);
  createMainWidget(profile, NetworkFactory::createNetwork(profile, nullptr), BuildAttempt::AfterDamage);
  QWidget* rebuilt = findWidgetByProfile(profile);
  if (!rebuilt) return;
  tabBar()->moveTab(indexOf(rebuilt), index);
  if (wasCurrent) setCurrentWidget(rebuilt);
}

void CentralTabWidget::onMainWidgetRecreateRequested(MainWidget* mainWidget) {
  const bool wasCurrent = currentWidget() == mainWidget;
  Profile* profile = findProfileByWidget(mainWidget);
  removeWidget(mainWidget);
  updateFromConfig();
  if (wasCurrent) setCurrentTabByProfile(profile);
}

void CentralTabWidget::onProfileCreated(Profile* profile) {
  updateFromConfig();
  setCurrentTabByProfile(profile);
}

void CentralTabWidget::onProfileNameChanged(const ProfileNameChangedEvent& event) {
  const Profile* profile = event.profile();
  MainWindowUiConfig uiConfig = MainWindowUiConfig::getFrom(ApplicationConfig::global());
  QStringList order = uiConfig.profileTabOrder();
  for (QString& name : order) {
    if (name == event.oldProfileName()) name = profile->profileName();
  }
  uiConfig.setProfileTabOrder(order);
  uiConfig.saveTo(ApplicationConfig::global());

  const QString currentName = findProfileNameByWidget(currentWidget());
  if (QWidget* widget = findWidgetByProfile(profile)) {
    // The database folder is named after the profile: the old identity's folder goes.
    if (auto* mainWidget = qobject_cast<MainWidget*>(widget)) mainWidget->setDeleteDataBaseDirOnDestroy(true);
    removeWidget(widget);
  }
  updateFromConfig();
  setCurrentTabByProfileName(currentName);
}

void CentralTabWidget::contextMenuEvent(QContextMenuEvent* event) { app_impl::CentralTabWidgetContextMenu::popup(this, event); }

#include "app/moc_CentralTabWidget.cpp"
