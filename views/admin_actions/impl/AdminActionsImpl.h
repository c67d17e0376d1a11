/*
 * Holds one pointer for each action; the constructor fills them and the getters hand them out
 * unchanged, so nothing is made lazily and repeated calls give the same action.
 */
#pragma once
// The one implementation of the administrator's action set.
#include "views/admin_actions/AdminActions.h"

namespace admin_actions_impl {

// Made by AdminActions::instance(), which also gives it the object name. A set made directly has
// no such name, and instance() would not find it.
class AdminActionsImpl : public AdminActions {
 public:
  // The view context becomes the parent.
  explicit AdminActionsImpl(ViewContext* viewContext);

  InteractiveAction* showServerCrashReportsAction() const override { return m_showServerCrashReportsAction; }
  InteractiveAction* simulateServerCrashAction() const override { return m_simulateServerCrashAction; }
  InteractiveAction* showServerHealthAction() const override { return m_showServerHealthAction; }
  InteractiveAction* directoryServerOptionsAction() const override { return m_directoryServerOptionsAction; }
  InteractiveAction* serverSslOptionsAction() const override { return m_serverSslOptionsAction; }
  InteractiveAction* pushNotificationOptionsAction() const override { return m_pushNotificationOptionsAction; }
  InteractiveAction* smtpServerOptionsAction() const override { return m_smtpServerOptionsAction; }
  InteractiveAction* userSelfRegistrationOptionsAction() const override {
    return m_userSelfRegistrationOptionsAction;
  }

 private:
  // Filled in the initialiser list and not reassigned afterwards. Members are initialised in the
  // order of declaration, so a new action needs its pointer and its initialiser at matching
  // places, besides a getter.
  InteractiveAction* m_showServerCrashReportsAction;
  InteractiveAction* m_simulateServerCrashAction;
  InteractiveAction* m_showServerHealthAction;
  InteractiveAction* m_directoryServerOptionsAction;
  InteractiveAction* m_serverSslOptionsAction;
  InteractiveAction* m_pushNotificationOptionsAction;
  InteractiveAction* m_smtpServerOptionsAction;
  InteractiveAction* m_userSelfRegistrationOptionsAction;
};

}  // namespace admin_actions_impl
