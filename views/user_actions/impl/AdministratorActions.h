#pragma once
// The administrator's actions that concern no single user, one of each per profile (a child of
// the view context, found there by its class's fixed object name): create a user and import users
// from a JSON file. Only an active administrator gets them.
#include "view_util/InteractiveAction.h"

namespace user_actions_impl {

class CreateUserAction : public InteractiveAction {
  Q_OBJECT

 public:
  explicit CreateUserAction(ViewContext* viewContext);

  static CreateUserAction* instance(ViewContext* viewContext);

  // Also refused while the application offers no user creation wizard.
  bool isPermissionGranted() const override;

 public slots:
  void onTriggered() override;
};

class ImportUsersAction : public InteractiveAction {
  Q_OBJECT

 public:
  explicit ImportUsersAction(ViewContext* viewContext);

  static ImportUsersAction* instance(ViewContext* viewContext);

  void onTriggered() override;
};

}  // namespace user_actions_impl
