#pragma once
// The menu of one user's account actions, titled with the user's display name; rows of actions
// whose permission is denied do not show. A user unknown to the local data gets an empty menu.
#include "widgets/mmenu/MMenu.h"

class ViewContext;

class UserAccountSettingsContextMenu : public MMenu {
 public:
  UserAccountSettingsContextMenu(qint64 userId, ViewContext* viewContext);

  // Pops the menu up over the profile's host widget for pop-ups; the menu deletes itself after use.
  static UserAccountSettingsContextMenu* popup(qint64 userId, ViewContext* viewContext);
};
