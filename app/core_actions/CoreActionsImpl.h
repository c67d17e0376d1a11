#pragma once
// The core actions of one profile, made by its main widget right after its view context and
// handed to ViewContext::init. The actions are children of this object.
#include "view_util/CoreActions.h"

class MAction;
class ViewContext;

class CoreActionsImpl : public CoreActions {
 public:
  CoreActionsImpl(ViewContext* viewContext, QObject* parent);
  ~CoreActionsImpl() override;

  QAction* optionsAction() const override;
  QAction* userLoginLogoutAction() const override;
  QAction* synchronizeAction() const override;
  QAction* showMeetingsAction() const override;
  QAction* showTaskBoardAction() const override;
  QAction* toggleCameraShotsAction() const override;
  QAction* openMainMenuAction() const override;
  QAction* toggleDarkModeAction() const override;
  QAction* showMyUserSessionsAction() const override;
  QAction* showAboutDialogAction() const override;
  QAction* showTestSuitePanelAction() const override;

 private:
  ViewContext* m_viewContext;
  MAction* m_optionsAction;
  MAction* m_userLoginLogoutAction;
  MAction* m_synchronizeAction;
  MAction* m_showMeetingsAction;
  MAction* m_showTaskBoardAction;
  MAction* m_toggleCameraShotsAction;
  MAction* m_openMainMenuAction;
  MAction* m_toggleDarkModeAction;
  MAction* m_showMyUserSessionsAction;
  MAction* m_showAboutDialogAction;
  MAction* m_showTestSuitePanelAction;
};
