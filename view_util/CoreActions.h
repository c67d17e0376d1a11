#pragma once
// The core actions of one profile, made by its main widget (the core actions implement them).
// Each action belongs to the implementation.
#include <QObject>

class QAction;

class CoreActions : public QObject {
 public:
  explicit CoreActions(QObject* parent) : QObject(parent) {}
  ~CoreActions() override;

  virtual QAction* optionsAction() const = 0;
  virtual QAction* userLoginLogoutAction() const = 0;
  virtual QAction* synchronizeAction() const = 0;
  virtual QAction* showMeetingsAction() const = 0;
  virtual QAction* showTaskBoardAction() const = 0;
  virtual QAction* toggleCameraShotsAction() const = 0;
  virtual QAction* openMainMenuAction() const = 0;
  virtual QAction* toggleDarkModeAction() const = 0;
  // The user's own logins (sessions) on the server.
  virtual QAction* showMyUserSessionsAction() const = 0;
  virtual QAction* showAboutDialogAction() const = 0;
  // The developer test panel.
  virtual QAction* showTestSuitePanelAction() const = 0;
};
