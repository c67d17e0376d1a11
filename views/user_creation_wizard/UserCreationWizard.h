#pragma once
// The window in which an administrator creates a user account and gets the new user's login
// criteria and login link. One wizard per profile: popup() brings an open one forward.
#include <QWidget>

class ViewContext;

class UserCreationWizard : public QWidget {
 public:
  static void popup(ViewContext* viewContext);

 protected:
  explicit UserCreationWizard(QWidget* parent);
};
