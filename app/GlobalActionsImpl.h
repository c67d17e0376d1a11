/*
 * The getters hand out stored pointers unchanged, so a menu, the tray and a shortcut that ask for
 * the same action share one QAction with its enabled and checked state. Code that knows only the
 * GlobalActions interface reaches the actions through these virtual getters.
 */
#pragma once
// The application-wide actions, made once per main window right after its application context
// and handed to AppContext::init. The update check action belongs to the update checker; the
// others are children of this object.
#include "view_util/GlobalActions.h"

class AppContext;
class MainWindow;

class GlobalActionsImpl : public GlobalActions {
  Q_OBJECT

 public:
  // The context and the window are kept as plain pointers, which do not turn null when their
  // objects go, so both must live as long as an action may use them.
  GlobalActionsImpl(AppContext* appContext, MainWindow* mainWindow, QObject* parent);
  ~GlobalActionsImpl() override;

  QAction* showHideMainWindowAction() const override { return m_showHideMainWindowAction; }
  QAction* quitAction() const override { return m_quitAction; }
  QAction* openUserManual() const override { return m_openUserManual; }
  QAction* showLogAction() const override { return m_showLogAction; }
  QAction* simulateClientCrashAction() const override { return m_simulateClientCrashAction; }
  QAction* showApplicationProfilesAction() const override { return m_showApplicationProfilesAction; }
  QAction* clearLocalStorageAction() const override { return m_clearLocalStorageAction; }
  QAction* clearCacheInRamAction() const override { return m_clearCacheInRamAction; }
  QAction* toggleMainMenuVisibilityAction() const override { return m_toggleMainMenuVisibilityAction; }
  QAction* toggleStatusBarVisibilityAction() const override { return m_toggleStatusBarVisibilityAction; }
  // A group rather than a single action: a caller gets at the entries through the group's
  // actions().
  QActionGroup* switchViewModeActionGroup() const override { return m_switchViewModeActionGroup; }
  QAction* setDisplayLanguageAction() const override { return m_setDisplayLanguageAction; }
  QAction* checkForUpdatesAction() const override { return m_checkForUpdatesAction; }
  QAction* openSendFeedbackURL() const override { return m_openSendFeedbackURL; }

 private:
  // No pointer below has a default value, so the constructor must set every one before a getter is
  // called.
  AppContext* m_appContext;
  MainWindow* m_mainWindow;
  QAction* m_showHideMainWindowAction;
  QAction* m_quitAction;
  QAction* m_openUserManual;
  QAction* m_showLogAction;
  QAction* m_simulateClientCrashAction;
  QAction* m_showApplicationProfilesAction;
  QAction* m_clearLocalStorageAction;
  QAction* m_clearCacheInRamAction;
  QAction* m_toggleMainMenuVisibilityAction;
  QAction* m_toggleStatusBarVisibilityAction;
  QActionGroup* m_switchViewModeActionGroup;
  QAction* m_setDisplayLanguageAction;
  // Borrowed from the update checker, so the destructor must leave it alone.
  QAction* m_checkForUpdatesAction;
  QAction* m_openSendFeedbackURL;
};
