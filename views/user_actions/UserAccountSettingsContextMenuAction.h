#pragma once
// "User Account Settings": opens the menu of the account actions of one user. It shows only to
// administrators (whatever the state of their own account) and to the user himself.
#include "widgets/maction/MAction.h"

class UserWatcher;
class ViewContext;

class UserAccountSettingsContextMenuAction : public MAction {
  Q_OBJECT

 public:
  UserAccountSettingsContextMenuAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  qint64 userId() const { return m_userId; }

 public slots:
  void updateVisibility();

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
};
