#pragma once
// What the viewer may do to one user's account, as actions that views put into their menus and
// buttons: open the profile, edit the picture, copy a link, and the "User Account Settings" list
// (name, password, password reset, web API token, suspension, administrator role, deletion).
// Each action enables and shows itself while its permission holds. One set exists per user and
// profile; views share its actions and never own them. The administrator's actions that concern
// no single user (manage, create, import) exist once per profile.
#include <QList>
#include <QObject>

class QAction;
class ViewContext;

class UserActions : public QObject {
 public:
  explicit UserActions(QObject* parent) : QObject(parent) {}

  virtual QAction* openUserProfileAction() const = 0;
  virtual QAction* editUserPictureAction() const = 0;
  virtual QAction* copyUserLinkAction() const = 0;
  // In menu order; a new list each call.
  virtual QList<QAction*> userAccountSettingsActions() const = 0;

  // Made on first request; gone when the user is deleted (a later request makes a new set).
  static UserActions* instance(qint64 userId, ViewContext* viewContext);

  static QAction* manageUsersAction(ViewContext* viewContext);
  static QAction* createUserAction(ViewContext* viewContext);
  static QAction* importUsersAction(ViewContext* viewContext);
};
