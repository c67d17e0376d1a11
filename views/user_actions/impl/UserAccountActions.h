#pragma once
// The account actions that change another user's account after a confirmation: suspend, resume,
// mark for deletion, grant and take the administrator role; and the two without one: cancel a
// deletion, copy a link to the user. Only an active administrator gets the changing actions, never
// for his own account, and of each pair at most one shows for a user at a time. The request goes
// out from the confirmation box; the new state comes back through the engine's events.
#include <QList>

#include "model_types/UserStatus.h"
#include "view_util/InteractiveAction.h"

class InteractiveConfirmationBox;
class User;

namespace user_actions_impl {

// Triggered, it asks first; the box sends the request stored in it, drawn when the box opens.
class UserConfirmationAction : public InteractiveAction {
 public:
  qint64 userId() const { return m_userId; }
  void onTriggered() override;

 protected:
  UserConfirmationAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  virtual QString confirmationTitle() const = 0;
  virtual QString confirmationText(const User& user) const = 0;
  // Stores the request and whatever else the box needs. The text is plain by default: a display
  // name is the user's own text and never markup.
  virtual void prepare(InteractiveConfirmationBox* box) const = 0;

 private:
  qint64 m_userId;
};

// What one of the state changes accepts, asks and says.
struct UserStatusChange {
  QList<UserStatus> acceptedCurrentStatuses;
  UserStatus newStatus;
  const QString& (*confirmationTitle)();
  // %1: the user's display name.
  const QString& (*confirmationText)();
};

class UserStatusChangeAction : public UserConfirmationAction {
 public:
  UserStatusChangeAction(qint64 userId, const UserStatusChange& change, ViewContext* viewContext, QObject* parent);

 protected:
  QString confirmationTitle() const override;
  QString confirmationText(const User& user) const override;
  void prepare(InteractiveConfirmationBox* box) const override;

 private:
  UserStatusChange m_change;
};

class SuspendUserAccountAction : public UserStatusChangeAction {
  Q_OBJECT

 public:
  SuspendUserAccountAction(qint64 userId, ViewContext* viewContext, QObject* parent);
};

class ResumeUserAccountAction : public UserStatusChangeAction {
  Q_OBJECT

 public:
  ResumeUserAccountAction(qint64 userId, ViewContext* viewContext, QObject* parent);
};

// Destructive: the box also wants "I know what I'm doing", and the user is accented while it is open.
class DeleteUserAction : public UserStatusChangeAction {
  Q_OBJECT

 public:
  DeleteUserAction(qint64 userId, ViewContext* viewContext, QObject* parent);

 protected:
  QString confirmationText(const User& user) const override;
  void prepare(InteractiveConfirmationBox* box) const override;
};

// Takes the deletion mark back at once; the account stays suspended.
class CancelUserDeletionAction : public InteractiveAction {
  Q_OBJECT

 public:
  CancelUserDeletionAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  void onTriggered() override;

 private:
  qint64 m_userId;
};

class AdminRoleChangeAction : public UserConfirmationAction {
 public:
  AdminRoleChangeAction(qint64 userId, bool isAdmin, ViewContext* viewContext, QObject* parent);

 protected:
  QString confirmationTitle() const override;
  QString confirmationText(const User& user) const override;
  void prepare(InteractiveConfirmationBox* box) const override;

 private:
  bool m_isAdmin;
};

class EnableUserAdminRoleAction : public AdminRoleChangeAction {
  Q_OBJECT

 public:
  EnableUserAdminRoleAction(qint64 userId, ViewContext* viewContext, QObject* parent);
};

class DisableUserAdminRoleAction : public AdminRoleChangeAction {
  Q_OBJECT

 public:
  DisableUserAdminRoleAction(qint64 userId, ViewContext* viewContext, QObject* parent);
};

// Anybody, any user id, logged in or not.
class CopyUserLinkAction : public InteractiveAction {
  Q_OBJECT

 public:
  CopyUserLinkAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  static QString userLink(qint64 userId);
  void onTriggered() override;

 private:
  qint64 m_userId;
};

}  // namespace user_actions_impl
