#pragma once
// The private chat actions, the find-people window and the module's icons.
#include <QWidget>

#include "look/SvgIcon.h"
#include "view_util/InteractiveAction.h"
#include "views/private_chat_actions/PrivateChatActions.h"

namespace private_chat_actions_impl {

class CreatePrivateRoomAction;

class PrivateChatActionsImpl : public PrivateChatActions {
 public:
  // The context's one object among its direct children, named after this class.
  static PrivateChatActions* instance(ViewContext* viewContext);

  explicit PrivateChatActionsImpl(ViewContext* viewContext);

  QAction* createPrivateRoomAction() const override;
  QAction* createGoToPrivateChatAction(qint64 userId, QObject* parent) const override;

 private:
  ViewContext* m_viewContext;
  CreatePrivateRoomAction* m_createPrivateRoomAction;
};

// Opens the find-people window, while my user may create private rooms at all.
class CreatePrivateRoomAction : public InteractiveAction {
 public:
  CreatePrivateRoomAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

// Shows or creates the private chat with one user. Opening an existing one needs no permission.
class GoToPrivateChatAction : public InteractiveAction {
 public:
  GoToPrivateChatAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  bool isPermissionGranted() const override;
  void refresh() override;
  void onTriggered() override;
  bool isRoomExists() const;

 private:
  qint64 m_userId;
};

// The server-side user search whose rows offer the private chat and the user's profile.
class FindPeopleWidget : public QWidget {
 public:
  FindPeopleWidget(ViewContext* viewContext, QWidget* parent);

  static const QString& captionText();
  QSize minimumSizeHint() const override;

 private:
  void onCreateUserActionsRequested(qint64 userId, QList<QAction*>* actions);

  ViewContext* m_viewContext;
};

// The module's icons, loaded on first use.
class Resources {
 public:
  static const Resources& global();

  SvgIcon findPeopleIcon;
  SvgIcon privateChatIcon;

 private:
  Resources();
};

}  // namespace private_chat_actions_impl
