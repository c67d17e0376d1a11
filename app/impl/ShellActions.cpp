#include "app/impl/ShellActions.h"

#include <QDebug>
#include <QGuiApplication>

#include "app/CentralTabWidget.h"
#include "app/ClientApplication.h"
#include "app/MainWindow.h"
#include "app/impl/GlobalActionsMsg.h"
#include "app/main_widget/MainWidget.h"
#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "look/Glyphs.h"
#include "profile_manager/ProfileManagerWidget.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"
#include "view_util/LoginConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "widgets/mconfirmation_box/MConfirmationBox.h"

namespace app_impl {

namespace {

const char* const kLanguageCodeProperty = "LanguageCode";

QString languageActionText() {
  const QString& text = global_actions_impl::Msg::language();
  if (Tr::displayLanguage() == Tr::English) return text;
  return text + QStringLiteral(" / ") + QStringLiteral("Language");
}

}  // namespace

SetDisplayLanguageAction::SetDisplayLanguageAction(QObject* parent)
    : MAction(Glyphs::language(), languageActionText(), parent) {
  connect(this, &QAction::triggered, this, [this] { popupMenu(); });
}

MMenu* SetDisplayLanguageAction::popupMenu() {
  auto* menu = new MMenu();
  for (Tr::LanguageId id : Tr::allLanguageIds()) {
    MAction* row = menu->addAction(Tr::toLanguageName(id));
    row->setProperty(kLanguageCodeProperty, int(id));
    row->setEnabled(id != Tr::displayLanguage());
    connect(row, &QAction::triggered, this, [this] { onLanguageActionTriggered(); });
  }
  menu->popup();
  return menu;
}

void SetDisplayLanguageAction::onLanguageActionTriggered() {
  auto* action = qobject_cast<QAction*>(sender());
  if (!action) {
    qCritical() << "Wrong sender";
    return;
  }
  ClientApplication::global()->setDisplayLanguage(Tr::LanguageId(action->property(kLanguageCodeProperty).toInt()));
}

ProfileManagerNeedsImpl::ProfileManagerNeedsImpl(AppContext* appContext, QObject* parent)
    : ProfileManagerNeeds(parent), m_appContext(appContext) {}

void ProfileManagerNeedsImpl::showOptionsDialog(Profile* profile) const { profile->showOptionsWidget(QString()); }

void ProfileManagerNeedsImpl::showMainWindow(Profile* profile) const {
  m_appContext->setCurrentProfile(profile->profileName());
}

void ProfileManagerNeedsImpl::clicked(Profile* profile) const { showMainWindow(profile); }

// User name, "@", host, ":" and port, each part as the login holds it, an empty one included.
QString ProfileManagerNeedsImpl::infoText(Profile* profile) const {
  const LoginConfig& login = LoginConfig::getFrom(profile);
  return login.userName() + QLatin1Char('@') + login.queldaServerHost() + QLatin1Char(':') +
         QString::number(login.queldaServerPort());
}

QString ProfileManagerNeedsImpl::createProfileDescription() const {
  return global_actions_impl::Msg::createProfileDescription();
}

DeleteProfileManagerWidgetOnProfileCreationHandler::DeleteProfileManagerWidgetOnProfileCreationHandler(
    QWidget* mainWindow, QWidget* profileManagerWidget)
    : QObject(profileManagerWidget), m_mainWindow(mainWindow), m_profileManagerWidget(profileManagerWidget) {
  connect(ApplicationConfig::global(), &ApplicationConfig::profileCreated, this, [this] { onProfileCreated(); });
}

void DeleteProfileManagerWidgetOnProfileCreationHandler::onProfileCreated() {
  if (!m_mainWindow || !m_profileManagerWidget) return;
  // A manager in a window of its own stays open.
  if (m_mainWindow->window() == m_profileManagerWidget->window()) m_profileManagerWidget->deleteLater();
}

ShowApplicationProfilesAction::ShowApplicationProfilesAction(MainWindow* mainWindow, QObject* parent)
    : MAction(Glyphs::applicationProfiles(), global_actions_impl::Msg::applicationProfiles(), parent),
      m_mainWindow(mainWindow) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

QWidget* ShowApplicationProfilesAction::onTriggered() {
  auto* needs = new ProfileManagerNeedsImpl(m_mainWindow->appContext(), nullptr);
  QWidget* manager = ProfileManagerWidget::createImpl(needs, nullptr);
  new DeleteProfileManagerWidgetOnProfileCreationHandler(m_mainWindow, manager);
  ToolWidgetPopup(m_mainWindow, ToolWidgetKey(QStringLiteral("ProfileManagerWidget"))).popUp(manager);
  return manager;
}

OpenExistingApplicationProfileContextMenu::OpenExistingApplicationProfileContextMenu(MainWindow* mainWindow,
                                                                                     QWidget* parent)
    : MMenu(parent), m_mainWindow(mainWindow) {
  const QList<Profile*> profiles = ApplicationConfig::global()->profiles();
  for (Profile* profile : profiles) {
    if (profile->isActive()) continue;
    auto* action = new QAction(profile->profileName(), this);
    connect(action, &QAction::triggered, this, [this] { onOpenProfileActionTriggered(); });
    addAction(action);
  }
  if (!profiles.isEmpty()) beginSection();
  if (GlobalActions* globalActions = mainWindow->appContext()->globalActions())
    addAction(globalActions->showApplicationProfilesAction());
}

void OpenExistingApplicationProfileContextMenu::onOpenProfileActionTriggered() {
  auto* action = qobject_cast<QAction*>(sender());
  if (!action) {
    qCritical() << "QAction expected";
    return;
  }
  const QString profileName = action->text();
  if (Profile* profile = ApplicationConfig::global()->getOrCreateProfile(profileName)) profile->setActive(true);
  m_mainWindow->centralTabWidget()->setCurrentTabByProfileName(profileName);
}

ClearCacheInRamAction::ClearCacheInRamAction(MainWindow* mainWindow, QObject* parent)
    : MAction(Glyphs::clearRam(), global_actions_impl::Msg::clearCacheInRam(), parent), m_mainWindow(mainWindow) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

void ClearCacheInRamAction::onTriggered() {
  for (MainWidget* mainWidget : m_mainWindow->centralTabWidget()->mainWidgets()) mainWidget->clearStorageCache();
}

ClearLocalStorageAction::ClearLocalStorageAction(MainWindow* mainWindow, QObject* parent)
    : MAction(Glyphs::clearDisk(), global_actions_impl::Msg::clearLocalStorage(), parent), m_mainWindow(mainWindow) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

void ClearLocalStorageAction::onTriggered() {
  const QString title = text() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
  const QString body =
      global_actions_impl::Msg::restartAndClearCache() + QStringLiteral("\r\n\r\n") + TrCommon::areYouSure();
  auto* box = new MConfirmationBox(title, body, m_mainWindow);
  box->setDestructive(true);
  QPointer<MainWindow> mainWindow(m_mainWindow);
  connect(box, &MConfirmationBox::confirmed, m_mainWindow, [mainWindow] {
    if (!mainWindow) return;
    // The new process starts while the window's teardown releases the database locks.
    QObject::connect(mainWindow, &QObject::destroyed, [] { restartDetached(); });
    mainWindow->deleteLater();
  });
  box->popup();
}

void ClearLocalStorageAction::restartDetached() {
  ClientApplication::global()->doSelfRestart({QStringLiteral("--clear-cache")});
}

CloseAndCleanupLocalStorageAction::CloseAndCleanupLocalStorageAction(MainWidget* mainWidget, QObject* parent)
    : MAction(Glyphs::clearDisk(), global_actions_impl::Msg::closeAndClearLocalStorage(), parent),
      m_mainWidget(mainWidget) {
  connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

void CloseAndCleanupLocalStorageAction::onTriggered() {
  Profile* profile = m_mainWidget->viewContext()->profile();
  const QString body = global_actions_impl::Msg::profileWillBeClosed().arg(profile->profileName().toHtmlEscaped()) +
                       QStringLiteral("<br><br>") + TrCommon::areYouSure();
  auto* box = new MConfirmationBox(text(), body, m_mainWidget);
  box->setDestructive(true);
  QPointer<MainWidget> mainWidget(m_mainWidget);
  connect(box, &MConfirmationBox::confirmed, m_mainWidget, [mainWidget] {
    if (!mainWidget) return;
    mainWidget->setDeleteDataBaseDirOnDestroy(true);
    mainWidget->viewContext()->profile()->setActive(false);
  });
  box->popup();
}

}  // namespace app_impl
