#pragma once
// The application-wide actions, made once by the main window (the shell implements them). Each
// action belongs to the implementation: callers only add it to menus, tool bars or the tray menu.
#include <QObject>

class QAction;
class QActionGroup;

class GlobalActions : public QObject {
 public:
  explicit GlobalActions(QObject* parent) : QObject(parent) {}
  ~GlobalActions() override;

  virtual QAction* showHideMainWindowAction() const = 0;
  virtual QAction* quitAction() const = 0;
  virtual QAction* openUserManual() const = 0;
  virtual QAction* showLogAction() const = 0;
  virtual QAction* simulateClientCrashAction() const = 0;
  virtual QAction* showApplicationProfilesAction() const = 0;
  virtual QAction* clearLocalStorageAction() const = 0;
  virtual QAction* clearCacheInRamAction() const = 0;
  virtual QAction* toggleMainMenuVisibilityAction() const = 0;
  virtual QAction* toggleStatusBarVisibilityAction() const = 0;
  // Exclusive: one view mode is chosen.
  virtual QActionGroup* switchViewModeActionGroup() const = 0;
  virtual QAction* setDisplayLanguageAction() const = 0;
  virtual QAction* checkForUpdatesAction() const = 0;
  virtual QAction* openSendFeedbackURL() const = 0;
};
