/*
 * Creates the eleven core actions together with this object and hands them out as plain QAction
 * pointers, so callers need not know the concrete classes. Nothing is created on demand: each
 * getter returns the same action on every call.
 */
#include "app/core_actions/CoreActionsImpl.h"

#include "app/core_actions/impl/CoreActionClasses.h"
#include "view_util/ViewContext.h"

// The context must already be able to supply its network, model and profile, because the
// constructors of the login, meetings, task board and camera actions use them at once. Passing
// this as parent ties the actions to the lifetime of this object.
CoreActionsImpl::CoreActionsImpl(ViewContext* viewContext, QObject* parent)
    : CoreActions(parent),
      m_viewContext(viewContext),
      m_optionsAction(new core_actions_impl::OptionsAction(viewContext, this)),
      m_userLoginLogoutAction(new core_actions_impl::UserLoginLogoutAction(viewContext, this)),
      m_synchronizeAction(new core_actions_impl::SynchronizeAction(viewContext, this)),
      m_showMeetingsAction(new core_actions_impl::ShowMeetingsAction(viewContext, this)),
      m_showTaskBoardAction(new core_actions_impl::ShowTaskBoardAction(viewContext, this)),
      m_toggleCameraShotsAction(new core_actions_impl::ToggleCameraShotsAction(viewContext->profile(), this)),
      m_openMainMenuAction(new core_actions_impl::OpenMainMenuAction(viewContext, this)),
      m_toggleDarkModeAction(new core_actions_impl::ToggleDarkModeAction(this)),
      m_showMyUserSessionsAction(new core_actions_impl::ShowMyUserSessionsAction(viewContext, this)),
      m_showAboutDialogAction(new core_actions_impl::ShowAboutDialogAction(viewContext, this)),
      m_showTestSuitePanelAction(new core_actions_impl::ShowTestSuitePanelAction(viewContext, this)) {}

// Deletes no action explicitly: they were given this object as parent, and a QObject deletes its
// children.
CoreActionsImpl::~CoreActionsImpl() = default;

// The pointers from these getters stay owned by this object; callers must not delete them or use
// them after it is gone.
QAction* CoreActionsImpl::optionsAction() const { return m_optionsAction; }
QAction* CoreActionsImpl::userLoginLogoutAction() const { return m_userLoginLogoutAction; }
QAction* CoreActionsImpl::synchronizeAction() const { return m_synchronizeAction; }
QAction* CoreActionsImpl::showMeetingsAction() const { return m_showMeetingsAction; }
QAction* CoreActionsImpl::showTaskBoardAction() const { return m_showTaskBoardAction; }
QAction* CoreActionsImpl::toggleCameraShotsAction() const { return m_toggleCameraShotsAction; }
QAction* CoreActionsImpl::openMainMenuAction() const { return m_openMainMenuAction; }
QAction* CoreActionsImpl::toggleDarkModeAction() const { return m_toggleDarkModeAction; }
QAction* CoreActionsImpl::showMyUserSessionsAction() const { return m_showMyUserSessionsAction; }
QAction* CoreActionsImpl::showAboutDialogAction() const { return m_showAboutDialogAction; }
// Present like the others, although its permission is never granted.
QAction* CoreActionsImpl::showTestSuitePanelAction() const { return m_showTestSuitePanelAction; }
