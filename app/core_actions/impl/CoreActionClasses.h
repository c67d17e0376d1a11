/*
 * Declares two kinds of action. Those derived from InteractiveAction override onTriggered() and,
 * where a view or dialog may be absent, isPermissionGranted(), which adds its own condition to
 * that of the base class. Those derived from MAction have no permission check here and connect
 * triggered() to their own onTriggered() in the constructor. The latter also includes the actions
 * whose look follows the network, profile or application config.
 */
#pragma once
// The eleven core actions. The ones that open a view of a later component stay disabled and
// hidden while the shell's table of views has no entry for it.
#include "view_util/InteractiveAction.h"
#include "widgets/maction/MAction.h"

// Used here only by pointer or reference, so the full definitions are needed just in the source
// file.
class ConfigUpdatedEvent;
class Profile;
class ProfileUpdatedEvent;

namespace core_actions_impl {

class OptionsAction : public InteractiveAction {
 public:
  OptionsAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

// Shows one of login, cancel or logout, chosen from the network state, and acts on the same state
// when triggered.
class UserLoginLogoutAction : public MAction {
 public:
  UserLoginLogoutAction(ViewContext* viewContext, QObject* parent);

  void refresh();
  void onNetworkStateChanged();
  void onTriggered();

 private:
  // Not owned. It is dereferenced on every refresh and trigger, so it must outlive the action.
  ViewContext* m_viewContext;
};

class SynchronizeAction : public InteractiveAction {
 public:
  SynchronizeAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class ShowMeetingsAction : public InteractiveAction {
 public:
  ShowMeetingsAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ShowTaskBoardAction : public InteractiveAction {
 public:
  ShowTaskBoardAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ToggleCameraShotsAction : public MAction {
 public:
  ToggleCameraShotsAction(Profile* profile, QObject* parent);

  void onTriggered();
  void onProfileUpdated(const ProfileUpdatedEvent& event);

 private:
  // Not owned; both the store of the flag and the sender of the updates that the check mark
  // follows.
  Profile* m_profile;
};

class OpenMainMenuAction : public MAction {
 public:
  OpenMainMenuAction(ViewContext* viewContext, QObject* parent);
  void onTriggered();

 private:
  ViewContext* m_viewContext;
};

class ToggleDarkModeAction : public MAction {
 public:
  explicit ToggleDarkModeAction(QObject* parent);

  // Names the mode a trigger switches to.
  void adjust();
  void onTriggered();
  void onConfigUpdated(const ConfigUpdatedEvent& event);
};

class ShowMyUserSessionsAction : public InteractiveAction {
 public:
  ShowMyUserSessionsAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

class ShowAboutDialogAction : public InteractiveAction {
 public:
  ShowAboutDialogAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

// A developer tool: never shown to users.
class ShowTestSuitePanelAction : public InteractiveAction {
 public:
  ShowTestSuitePanelAction(ViewContext* viewContext, QObject* parent);
  bool isPermissionGranted() const override;
  void onTriggered() override;
};

}  // namespace core_actions_impl
