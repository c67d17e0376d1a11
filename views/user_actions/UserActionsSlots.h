#pragma once
// The places where later components plug into the account actions: the user creation wizard and
// the action that shows a user's individual permissions. The application fills them at start-up.
// While one is empty, the action that would need it stays hidden (the create-user action) or its
// row is left out (the last row of the account settings menu).
#include <QStringList>
#include <functional>

class QAction;
class QObject;
class ViewContext;

struct UserActionsSlots {
  using PopupUserCreationWizard = std::function<void(ViewContext* viewContext)>;
  // The action shows the user's individual permissions in the global scope; parent owns it.
  using CreateShowPermissionsAction = std::function<QAction*(qint64 userId, ViewContext* viewContext, QObject* parent)>;

  static PopupUserCreationWizard& popupUserCreationWizard();
  static CreateShowPermissionsAction& createShowPermissionsAction();
  // The names of the entries still empty, as UserActionsSlots::entry.
  static QStringList emptySlots();
};
