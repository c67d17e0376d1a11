/*
 * Builds the application-wide actions once and keeps them together behind the GlobalActions
 * interface. Most are created here and receive this object as their last argument; those that act
 * on the window get the MainWindow as well. The update action is different: it is fetched from the
 * UpdateChecker that belongs to the AppContext.
 */
#include "app/GlobalActionsImpl.h"

#include "app/MainWindow.h"
#include "app/impl/GlobalActionClasses.h"
#include "app/impl/ShellActions.h"
#include "app/update_checker/UpdateChecker.h"

// MainWindow runs this before it creates its CentralTabWidget and before AppContext::init(), so
// the action constructors must not rely on either. The UpdateChecker instance is likewise
// requested at this early point.
GlobalActionsImpl::GlobalActionsImpl(AppContext* appContext, MainWindow* mainWindow, QObject* parent)
    : GlobalActions(parent),
      m_appContext(appContext),
      m_mainWindow(mainWindow),
      m_showHideMainWindowAction(new app_impl::ShowHideMainWindowAction(mainWindow, this)),
      m_quitAction(new app_impl::QuitAction(mainWindow, this)),
      m_openUserManual(new app_impl::OpenUserManualAction(this)),
      m_showLogAction(new app_impl::ShowLogAction(mainWindow, this)),
      m_simulateClientCrashAction(new app_impl::SimulateClientCrashAction(this)),
      m_showApplicationProfilesAction(new app_impl::ShowApplicationProfilesAction(mainWindow, this)),
      m_clearLocalStorageAction(new app_impl::ClearLocalStorageAction(mainWindow, this)),
      m_clearCacheInRamAction(new app_impl::ClearCacheInRamAction(mainWindow, this)),
      m_toggleMainMenuVisibilityAction(new app_impl::ToggleMainMenuVisibilityAction(this)),
      m_toggleStatusBarVisibilityAction(new app_impl::ToggleStatusBarVisibilityAction(this)),
      m_switchViewModeActionGroup(new app_impl::SwitchViewModeActionGroup(this)),
      m_setDisplayLanguageAction(new app_impl::SetDisplayLanguageAction(this)),
      m_checkForUpdatesAction(UpdateChecker::instance(appContext)->checkForUpdatesAction()),
      m_openSendFeedbackURL(new app_impl::OpenSendFeedbackURLAction(this)) {}

GlobalActionsImpl::~GlobalActionsImpl() = default;

#include "app/moc_GlobalActionsImpl.cpp"
