#include "app/impl/MainWindowParts.h"

#include <QLayout>

#include "app/CentralTabWidget.h"
#include "app/MainWindow.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/WelcomeWidget.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "view_util/GeneralConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/ViewContext.h"
#include "widgets/misc/WindowDragger.h"

namespace app_impl {

MainWindowTitleHandler::MainWindowTitleHandler(MainWindow* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {
  connect(m_mainWindow->centralTabWidget(), &QTabWidget::currentChanged, this, &MainWindowTitleHandler::onCurrentTabChanged);
  onCurrentTabChanged();
}

void MainWindowTitleHandler::onCurrentTabChanged() {
  if (m_profile) disconnect(m_profile, &Profile::profileUpdated, this, &MainWindowTitleHandler::onProfileUpdated);
  m_profile = nullptr;
  if (MainWidget* mainWidget = m_mainWindow->currentMainWidget()) {
    m_profile = mainWidget->viewContext()->profile();
    connect(m_profile, &Profile::profileUpdated, this, &MainWindowTitleHandler::onProfileUpdated);
  }
  updateMainWindowTitle();
}

void MainWindowTitleHandler::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (LoginConfig::getFrom(event.oldConfigSections()) != LoginConfig::getFrom(event.newConfigSections()))
    updateMainWindowTitle();
}

void MainWindowTitleHandler::updateMainWindowTitle() {
  QString title;
  if (MainWidget* mainWidget = m_mainWindow->currentMainWidget()) {
    Profile* profile = mainWidget->viewContext()->profile();
    const LoginConfig& login = LoginConfig::getFrom(profile);
    title = profile->profileName();
    if (!login.userName().isEmpty()) title += QStringLiteral(" - ") + login.userName();
    if (!login.queldaServerHost().isEmpty())
      title += QLatin1Char('@') + login.queldaServerHost() + QLatin1Char(':') + QString::number(login.queldaServerPort());
  }
  if (!title.isEmpty()) title += QStringLiteral(" - ");
  title += QStringLiteral("Quelda Client");
  m_mainWindow->setWindowTitle(title);
}

namespace {

ViewMode currentViewMode() { return GeneralConfig::getFrom(ApplicationConfig::global()).viewMode(); }

}  // namespace

MainWindowUiPrefsKeeper::MainWindowUiPrefsKeeper(QWidget* window)
    : WidgetUiPrefsKeeper(QString(), formUiPrefsSubKey(), formDefaultSizeInDip(), formMinimumSizeInDip(), window) {
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          &MainWindowUiPrefsKeeper::onConfigUpdated);
}

QString MainWindowUiPrefsKeeper::formUiPrefsSubKey() { return QStringLiteral("MainWindow_") + currentViewMode().name(); }

QSize MainWindowUiPrefsKeeper::formDefaultSizeInDip() {
  switch (currentViewMode().value()) {
    case ViewMode::Single:
      return QSize(1024, 600);
    case ViewMode::Split:
      return QSize(250, 600);
    case ViewMode::Mobile:
      return QSize(500, 600);
  }
  qCritical() << "Unhandled case";
  return QSize(-1, -1);
}

QSize MainWindowUiPrefsKeeper::formMinimumSizeInDip() {
  switch (currentViewMode().value()) {
    case ViewMode::Single:
      return QSize(400, 250);
    case ViewMode::Split:
      return QSize(100, 250);
    case ViewMode::Mobile:
      return QSize(200, 250);
  }
  qCritical() << "Unhandled case";
  return QSize(-1, -1);
}

void MainWindowUiPrefsKeeper::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (GeneralConfig::getFrom(event.oldConfigSections()).viewMode() ==
      GeneralConfig::getFrom(event.newConfigSections()).viewMode())
    return;
  setDefaultSizeInDip(formDefaultSizeInDip());
  setMinimumSizeInDip(formMinimumSizeInDip());
  setSubKey(formUiPrefsSubKey());
}

MainMenuHandler::MainMenuHandler(MainWindow* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow) {
  connect(m_mainWindow, &MainWindow::currentMainWidgetChanged, this, &MainMenuHandler::onCurrentMainWidgetChanged);
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this, &MainMenuHandler::onConfigUpdated);
  reconnectModel();
  refreshMainMenu();
}

void MainMenuHandler::onCurrentMainWidgetChanged() {
  reconnectModel();
  refreshMainMenu();
}

void MainMenuHandler::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (GeneralConfig::getFrom(event.oldConfigSections()).isMainMenuVisible() !=
      GeneralConfig::getFrom(event.newConfigSections()).isMainMenuVisible())
    refreshMainMenu();
}

void MainMenuHandler::reconnectModel() {
  disconnect(m_modelConnection);
  m_modelConnection = {};
  if (MainWidget* mainWidget = m_mainWindow->currentMainWidget()) {
    m_modelConnection = connect(mainWidget->viewContext()->model(), &Model::modelEvent, this,
                                &MainMenuHandler::onModelEvent, Qt::UniqueConnection);
  }
}

void MainMenuHandler::onModelEvent(const ModelEvent& modelEvent) {
  // The own user became known after login: the menus follow its rights.
  if (modelEvent.type() == ModelEventType::MyUserCreated) refreshMainMenu();
}

void MainMenuHandler::refreshMainMenu() {
  if (GeneralConfig::getFrom(ApplicationConfig::global()).isMainMenuVisible()) {
    CentralTabWidget* tabs = m_mainWindow->centralTabWidget();
    QWidget* current = tabs->currentWidget();
    if (!current) return;
    QWidget* menuBar = nullptr;
    if (auto* mainWidget = qobject_cast<MainWidget*>(current)) {
      menuBar = mainWidget->createMenuBar(m_mainWindow);
    } else if (auto* welcomeWidget = qobject_cast<WelcomeWidget*>(current)) {
      menuBar = welcomeWidget->createMenuBar(m_mainWindow);
    }
    if (menuBar) {
      menuBar->setParent(nullptr);
      m_mainWindow->setMenuWidget(menuBar);
      new WindowDragger(menuBar);
    } else {
      m_mainWindow->setMenuWidget(nullptr);
    }
  } else {
    m_mainWindow->setMenuWidget(nullptr);
  }
  if (QLayout* layout = m_mainWindow->layout()) layout->update();
}

}  // namespace app_impl

#include "app/impl/moc_MainWindowParts.cpp"
