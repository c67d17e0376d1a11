#include "app/main_widget/impl/MainWidgetImpl.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/core_actions/CoreActionsImpl.h"
#include "app/main_widget/DataLayerExceptionBox.h"
#include "app/overall_menu_maker/OverallMenuMaker.h"
#include <QMenuBar>
#include "app/main_widget/impl/AutoLoginer.h"
#include "app/main_widget/impl/CacheFolder.h"
#include "app/main_widget/impl/ChartObstacleBanner.h"
#include "app/main_widget/impl/PasswordWaitBanner.h"
#include "app/main_widget/impl/CameraSnapshotMaker.h"
#include "views/video_streamer/VideoStreamer.h"
#include "app/main_widget/impl/CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher.h"
#include "app/main_widget/impl/ForcedPasswordChange.h"
#include "app/main_widget/impl/DamagedCacheNotice.h"
#include "app/main_widget/impl/FullDiskRecovery.h"
#include "app/main_widget/impl/DataBaseDirDeleter.h"
#include "app/main_widget/impl/DatabaseFileLocker.h"
#include "app/main_widget/impl/DatabaseKey.h"
#include "app/main_widget/impl/IdleManager.h"
#include "app/main_widget/impl/MainWidgetNetworkMessageHandler.h"
#include "app/main_widget/impl/OfflineReasonBanner.h"
#include "views/notification_player/NotificationPlayer.h"
#include "app/main_widget/impl/WatchedRequestOverlay.h"
#include "core/prime/DataLayerException.h"
#include "widgets/event_watchers/FirstPaintWatcher.h"
#include "app/user_login_dialog/UserLoginDialog.h"
#include "app/main_widget/impl/ControllerNeedsImpl.h"
#include "views/call_actions/CallService.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/internationalization/Tr.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelConfig.h"
#include "model/NavigationHistory.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "storage/Storage.h"
#include "storage/StorageOpener.h"
#include "storage_cache/StorageCache.h"
#include "view_util/Config.h"
#include "view_util/FoldersConfig.h"
#include "view_util/GeneralConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"
#include "view_util/ViewContext.h"
#include "view_util/ViewMode.h"

namespace main_widget_impl {
namespace {

const QString& loadingText() {
  static const Tr tr({.de = "Wird geladen",
                      .en = "Loading",
                      .es = "Cargando",
                      .fr = "Chargement",
                      .hu = "Betöltés",
                      .ro = "Se încarcă",
                      .ru = "Загрузка",
                      .tr = "Yükleniyor",
                      .uk = "Завантаження",
                      .zh = "正在加载"});
  return tr.text();
}

// Where attachments of this profile may be written: the database's own folder, the chosen
// download folder and the system's.
QStringList allowedDownloadDirPaths(Profile* profile, const QString& databaseFilePathName) {
  QStringList paths{QFileInfo(databaseFilePathName).absolutePath()};
  const QString chosen = FoldersConfig::getFrom(profile).downloadDirPath();
  if (!chosen.isEmpty()) paths.append(chosen);
  const QString system = FoldersConfig::defaultDownloadDirPath();
  if (!system.isEmpty() && !paths.contains(system)) paths.append(system);
  return paths;
}

}  // namespace

MainWidgetImpl::MainWidgetImpl(Profile* profile, Network* network, AppContext* appContext, QWidget* parent)
    : MainWidget(parent) {
  try {
    build(profile, network, appContext);
  } catch (...) {
    discardHalfBuilt();
    throw;
  }
}

void MainWidgetImpl::build(Profile* profile, Network* network, AppContext* appContext) {
  connect(network, &Network::requestWatcherCreated, this, &MainWidgetImpl::onRequestWatcherCreated);
  connect(network, &Network::showLoginDialogRequested, this, &MainWidgetImpl::onShowLoginDialogRequested);

  const DatabaseKey key = DatabaseKey::fromProfile(profile);
  m_databaseFileLocker = new DatabaseFileLocker(key, this);
  m_databaseFilePathName = m_databaseFileLocker->obtainDataBaseFilePathName();
  // Without a folder of its own (a full or read-only disk) the profile works in memory for the run.
  m_hasDatabaseFolder = !m_databaseFilePathName.isEmpty();
  if (!m_hasDatabaseFolder)
    m_databaseFilePathName =
        CacheFolder::composeDatabaseDirPath(key, 1) + QLatin1Char('/') + CacheFolder::databaseFileName();

  // A damaged file is set aside for a new one here, so that the window always comes.
  const StorageOpener::Opening opening =
      m_hasDatabaseFolder ? StorageOpener::open(m_databaseFilePathName, this)
                          : StorageOpener::openInMemory(m_databaseFilePathName, this, m_databaseFileLocker->problem());
  m_storage = StorageCache::createImpl(opening.storage, this);
  // A database failure inside a slot must not unwind through the event loop: the user is told.
  m_storage->setDataLayerExceptionHandler(&DataLayerExceptionBox::show);
  m_damagedCacheNotice = DamagedCacheNotice::attach(profile->profileName(), opening, m_storage, this);
  // Only the file used before can be the cause of damage met while this widget is built.
  m_isOnTheFileUsedBefore = opening.outcome == StorageOpener::Outcome::Opened;

  createViewContext(profile, network, appContext);
  Controller* controller = m_viewContext->controller();
  m_viewContext->init(new CoreActionsImpl(m_viewContext, this), new OverallMenuMaker(m_viewContext, this));

  m_fullDiskRecovery = new FullDiskRecovery(m_storage, controller, network, this);
  CallService::instance(m_viewContext);
  new CanSeeOtherUsersPropertiesPersonalDetailsPropertyWatcher(m_viewContext, this);
  new MyUserForcedToChangeItsPasswordPropertyWatcher(m_viewContext, this);

  connect(profile, &Profile::profileUpdated, this, &MainWidgetImpl::onProfileUpdated);
  connect(profile, &Profile::activeChanged, this, &MainWidgetImpl::onProfileActiveChanged);
  connect(profile, &Profile::profileDeleted, this, &MainWidgetImpl::onProfileDeleted);
  if (ApplicationConfig* config = ApplicationConfig::global())
    connect(config, &ApplicationConfig::configUpdated, this, &MainWidgetImpl::onConfigUpdated);

  NotificationPlayer::instance(m_viewContext);
  new MainWidgetNetworkMessageHandler(m_viewContext, this);
  OfflineReasonBanner::showOnRefusals(m_viewContext, this);
  ChartObstacleBanner::showOnObstacles(m_viewContext, this);
  new IdleManager(m_viewContext, this);
  new CameraSnapshotMaker(m_viewContext, this);
  new VideoStreamer(m_viewContext, this);

  // A keyring that waits for the user to unlock it holds the automatic login up, and a saved
  // password found nowhere stops it: the user is told either way.
  AutoLoginer* autoLoginer = AutoLoginer::loginLater(profile, network);
  connect(autoLoginer, &AutoLoginer::waitingForPasswords, this,
          [this] { setBannerWidget(new PasswordWaitBanner(m_viewContext)); });
  connect(autoLoginer, &AutoLoginer::passwordMissing, this,
          [this] { UserLoginDialog::popupForMissingPassword(m_viewContext); });

  m_uiSchemeTimer = new GreenTimer(this);
  m_uiSchemeTimer->setSingleShot(true);
  connect(m_uiSchemeTimer, &GreenTimer::timeout, this, &MainWidgetImpl::ensureUiSchemeWidget);

  connect(m_viewContext, &ViewContext::showLoginDialogRequested, this, &MainWidgetImpl::onShowLoginDialogRequested);
  connect(m_viewContext, &ViewContext::showRoomWidgetRequested, this,
          [this] { emit setAsCurrentWidgetInCentralTabWidgetRequested(this); });
  connect(m_viewContext, &ViewContext::setBannerWidgetRequested, this, &MainWidgetImpl::setBannerWidget);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWidgetImpl::onApplicationStateChanged);

  m_uiSchemeTimer->start(500);
}

void MainWidgetImpl::createViewContext(Profile* profile, Network* network, AppContext* appContext) {
  const LoginConfig login = LoginConfig::getFrom(profile);
  const ModelConfig modelConfig(70000, allowedDownloadDirPaths(profile, m_databaseFilePathName));
  Engine* engine = createEngine(profile, network->myUserId());
  auto* model = new Model(login.userName(), modelConfig, engine, network);
  Controller* controller = nullptr;
  try {
    auto* controllerNeeds = new ControllerNeedsImpl(model, network, this);
    controller = Controller::createInstance(controllerNeeds);
    controllerNeeds->setParent(controller);
    m_viewContext = new ViewContext(profile, model, controller, network, this, appContext);
  } catch (...) {
    // Nobody owns them before the view context does.
    delete controller;
    delete model;
    throw;
  }
}

// The destructor does not run for a widget whose building threw. What it built goes now, in the
// destructor's order (the parts that read the view context, then the view context with the engine,
// then the storage and its lock), so that the file is closed and the folder free for the next build.
void MainWidgetImpl::discardHalfBuilt() {
  if (m_viewContext) {
    m_storage->setParent(m_viewContext);
    m_databaseFileLocker->setParent(m_viewContext);
  }
  const QList<QPointer<QObject>> parts(children().cbegin(), children().cend());
  for (const QPointer<QObject>& part : parts) delete part.data();
  delete m_viewContext;
  m_viewContext = nullptr;
}

bool MainWidgetImpl::takeDamage(const DataLayerException& exception) {
  if (!exception.isDatabaseDamaged() || !m_isBeingBuilt || !m_isOnTheFileUsedBefore) return false;
  if (!m_isRebuildRequested) {
    m_isRebuildRequested = true;
    // The tab built again tells that the file was set aside; what this one holds back would say
    // that the next start does it.
    delete m_damagedCacheNotice.data();
    qCritical() << "The database proved damaged while the window was built; the tab is built again over a new file:"
                << exception.toString();
    emit damagedWhileBuilding(this);
  }
  return true;
}

MainWidgetImpl::~MainWidgetImpl() {
  delete m_uiSchemeWidget.data();
  m_fullDiskRecovery->forgetWhatTheDatabaseMayLack();
  // The engine goes with the view context on a later turn of the event loop and may still write
  // until then (a message queued before the teardown): the storage and its lock go with it, after
  // the engine, instead of with this widget. The storage saves its snapshot before the lock is
  // released, so the next owner of the folder reads a complete one.
  m_storage->setParent(m_viewContext);
  m_databaseFileLocker->setParent(m_viewContext);
  m_viewContext->deleteLater();
  // A folder this widget does not hold may be another client's.
  if (m_isDeleteDataBaseDirOnDestroy && m_hasDatabaseFolder) {
    auto* deleter = new DataBaseDirDeleter(QFileInfo(m_databaseFilePathName).absolutePath());
    deleter->start();
  }
}

Engine* MainWidgetImpl::createEngine(Profile* profile, qint64 myUserId) {
  Engine* engine = Engine::createImpl(m_storage, this);
  if (myUserId != -1 && engine->userEngine()->findUserByUserId(myUserId).isNull()) {
    // Logged in already (the welcome widget's network): the own user is known before the first
    // synchronisation brings its record.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    engine->userEngine()->createUser(User(myUserId, LoginConfig::getFrom(profile).userName(), QString(),
                                          UserStatus::Active, false, UserProperties(), now, now));
  }
  return engine;
}

// The menus arrange the application-wide actions too: none while the window has none.
QWidget* MainWidgetImpl::createMenuBar(QWidget* parent) {
  AppContext* appContext = m_viewContext->appContext();
  if (!appContext || !appContext->globalActions()) return nullptr;
  return OverallMenuMaker::createMainWidgetMenuBar(m_viewContext, parent);
}

void MainWidgetImpl::clearStorageCache() { m_storage->clearCache(); }

UiSchemeType MainWidgetImpl::suitableUiSchemeType() const {
  const ViewMode viewMode = GeneralConfig::getFrom(ApplicationConfig::global()).viewMode();
  switch (viewMode.value()) {
    case ViewMode::Single:
      return UiSchemeType::Single;
    case ViewMode::Split:
      return UiSchemeType::Split;
    case ViewMode::Mobile:
      return width() < DpiInfo(this).dipToLogicalX(800) ? UiSchemeType::Carousel : UiSchemeType::Single;
  }
  qCritical() << "Unhandled case:" << viewMode.name();
  return UiSchemeType::Single;
}

void MainWidgetImpl::ensureUiSchemeWidget() {
  try {
    ensureSuitableUiSchemeWidget();
  } catch (const DataLayerException& exception) {
    // The timer's event may reach the application object through the timers' own object.
    if (!takeDamage(exception)) throw;
  }
}

void MainWidgetImpl::ensureSuitableUiSchemeWidget() {
  const UiSchemeType type = suitableUiSchemeType();
  if (m_uiSchemeWidget && m_uiSchemeWidget->uiSchemeType() == type) {
    relayout();
    return;
  }
  const bool isFirst = m_uiSchemeWidget.isNull();
  delete m_uiSchemeWidget.data();
  m_viewContext->model()->navigationHistory()->clear();
  m_uiSchemeWidget = UiSchemeWidget::createInstance(type, m_viewContext, this);
  // Damage met while a room's view is built belongs to the building of this widget until it ends;
  // later, the room's page tells of it.
  m_uiSchemeWidget->setDamageTaker([this](const DataLayerException& exception) { return takeDamage(exception); });
  setFocusProxy(m_uiSchemeWidget);
  m_uiSchemeWidget->setGeometry(rect());
  m_uiSchemeWidget->lower();
  m_uiSchemeWidget->show();
  m_uiSchemeWidget->setFocus(Qt::OtherFocusReason);
  if (isFirst) {
    ViewContext* viewContext = m_viewContext;
    QTimer::singleShot(0, this, [viewContext] {
      if (AppContext* appContext = viewContext->appContext()) emit appContext->mainWidgetCreated(viewContext);
    });
  }
  if (m_isBeingBuilt) endBuildingAfterTheFirstPicture();
  relayout();
}

// The first picture of the rooms' layout reads the rooms, the room shown and its history; what the
// events queued until then read belongs to the building too. A tab not shown (another profile's is
// current) paints nothing until it is: its building ends with the events queued now, so that its
// notice does not wait for the user to open it.
void MainWidgetImpl::endBuildingAfterTheFirstPicture() {
  const QPointer<MainWidgetImpl> widget = this;
  const auto endOnANextTurn = [widget] {
    if (widget) QTimer::singleShot(0, widget, [widget] { widget->endBuilding(); });
  };
  if (m_uiSchemeWidget->isVisible())
    FirstPaintWatcher::runAfterFirstPaint(m_uiSchemeWidget, endOnANextTurn);
  else
    endOnANextTurn();
}

void MainWidgetImpl::endBuilding() {
  if (!m_isBeingBuilt) return;
  m_isBeingBuilt = false;
  if (m_damagedCacheNotice) m_damagedCacheNotice->release();
}

void MainWidgetImpl::relayout() {
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  if (m_bannerWidget) box->addWidget(m_bannerWidget, 0);
  if (m_uiSchemeWidget) box->addWidget(m_uiSchemeWidget, 1);
}

void MainWidgetImpl::setBannerWidget(QWidget* bannerWidget) {
  if (bannerWidget == m_bannerWidget) {
    relayout();
    return;
  }
  delete m_bannerWidget.data();
  m_bannerWidget = bannerWidget;
  relayout();
}

void MainWidgetImpl::paintEvent(QPaintEvent*) {
  if (m_uiSchemeWidget) return;
  QPainter painter(this);
  FontUtil::stepFontSize(3, &painter);
  painter.setPen(MPalette::instance(this)->text(1));
  const QString text = loadingText() + QStringLiteral("…");
  const QRect bounds = painter.fontMetrics().boundingRect(text);
  painter.drawText(QPoint((width() - bounds.width()) / 2, (height() - bounds.height()) / 2), text);
}

void MainWidgetImpl::resizeEvent(QResizeEvent* event) {
  MainWidget::resizeEvent(event);
  m_uiSchemeTimer->start(500);
}

void MainWidgetImpl::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (GeneralConfig::getFrom(event.oldConfigSections()).viewMode() !=
      GeneralConfig::getFrom(event.newConfigSections()).viewMode()) {
    m_uiSchemeTimer->start(500);
  }
}

void MainWidgetImpl::onProfileUpdated(const ProfileUpdatedEvent& event) {
  const LoginConfig& oldLogin = LoginConfig::getFrom(event.oldConfigSections());
  const LoginConfig& newLogin = LoginConfig::getFrom(event.newConfigSections());
  if (!oldLogin.isSameHostPortUserName(newLogin)) {
    m_viewContext->network()->logout();
    emit recreateRequested(this);
    QTimer::singleShot(0, this, &QObject::deleteLater);
  } else if (oldLogin.password() != newLogin.password()) {
    m_viewContext->network()->logout();
    m_viewContext->showLoginDialog();
  }
}

void MainWidgetImpl::onProfileActiveChanged() {
  Profile* profile = m_viewContext->profile();
  if (profile->isActive()) {
    if (LoginConfig::getFrom(profile).isAutoLoginEnabled()) m_viewContext->network()->login();
  } else {
    m_viewContext->network()->logout();
  }
}

// The profile object is deleted on the next deferred deletion, and the view context, with the network
// and its host, the model and the per-profile services that read the profile's settings, would go
// only a turn after this widget. Both are scheduled here, before the profile and in this order (the
// widget's teardown hands the storage to the view context), so that nothing built for the profile
// outlives it.
void MainWidgetImpl::onProfileDeleted() {
  deleteLater();
  m_viewContext->deleteLater();
}

void MainWidgetImpl::onApplicationStateChanged(Qt::ApplicationState state) {
  m_viewContext->network()->onApplicationStateChanged(state);
  if (state == Qt::ApplicationSuspended) {
    m_fullDiskRecovery->forgetWhatTheDatabaseMayLack();
    m_storage->saveCache();
  }
}

void MainWidgetImpl::onShowLoginDialogRequested() { UserLoginDialog::popup(m_viewContext); }

void MainWidgetImpl::onRequestWatcherCreated(RequestWatcher* watcher) {
  if (m_viewContext->network()->isLoggedIn() && watcher->source()) WatchedRequestOverlay::start(m_viewContext, watcher);
}

}  // namespace main_widget_impl

MainWidget* MainWidget::createImpl(Profile* profile, Network* network, AppContext* appContext, QWidget* parent) {
  return new main_widget_impl::MainWidgetImpl(profile, network, appContext, parent);
}

bool MainWidget::isMainWidget(QWidget* widget) { return qobject_cast<MainWidget*>(widget) != nullptr; }

bool MainWidget::takeDamageWhileBuilding(QObject* receiver, const DataLayerException& exception) {
  for (QObject* object = receiver; object; object = object->parent()) {
    if (auto* mainWidget = qobject_cast<main_widget_impl::MainWidgetImpl*>(object))
      return mainWidget->takeDamage(exception);
  }
  return false;
}

#include "app/main_widget/impl/moc_MainWidgetImpl.cpp"
#include "app/main_widget/moc_MainWidget.cpp"
