#pragma once
// The actions on a user's membership of a room, each gated by its permission watcher (a denied
// action is hidden): my pin, archive and mute switches, the moderator role, adding a user to a
// group chat and removing one (or leaving), the last three behind a confirmation box.
#include <QWidget>

#include "look/SvgIcon.h"
#include "view_util/InteractiveAction.h"
#include "views/user_to_room_actions/UserToRoomActions.h"

class FindUserWidget;
class InteractiveConfirmationBox;
class UserToRoomRelationProperties;

namespace user_to_room_actions_impl {

// The module's icons, loaded once.
class Resources {
 public:
  enum Icon {
    EnableModerator,
    DisableModerator,
    ArchiveRoom,
    UnarchiveRoom,
    PinRoom,
    UnpinRoom,
    MuteNotifications,
    UnmuteNotifications,
  };
  static const Resources& global();
  const SvgIcon& icon(Icon index) const { return m_icons.at(index); }

 private:
  Resources();
  QList<SvgIcon> m_icons;
};

// My own flag of a room; every refresh reads my membership again and prepares the request that
// turns the flag over, under a fresh request id.
class RoomToggleAction : public InteractiveAction {
 public:
  void refresh() override;

 protected:
  RoomToggleAction(qint64 roomId, ViewContext* context, QObject* parent);
  // Call at the end of the subclass constructor.
  void init();
  // My membership's flag; false when I am no member.
  bool myFlag(bool (*flagOf)(const UserToRoomRelationProperties&)) const;
  // Text, icon and request for the flag as it is now.
  virtual void prepare(int requestId) = 0;

  qint64 roomId() const { return m_roomId; }

 private:
  qint64 m_roomId;
};

class ToggleRoomPinnedAction : public RoomToggleAction {
  Q_OBJECT

 public:
  ToggleRoomPinnedAction(qint64 roomId, ViewContext* context, QObject* parent);
  bool isRoomPinned() const;

 protected:
  void prepare(int requestId) override;
};

class ToggleRoomArchivedAction : public RoomToggleAction {
  Q_OBJECT

 public:
  ToggleRoomArchivedAction(qint64 roomId, ViewContext* context, QObject* parent);
  bool isRoomArchived() const;

 protected:
  void prepare(int requestId) override;
};

class ToggleRoomNotificationsAction : public RoomToggleAction {
  Q_OBJECT

 public:
  ToggleRoomNotificationsAction(qint64 roomId, ViewContext* context, QObject* parent);
  bool isNotificationsMuted() const;

 protected:
  void prepare(int requestId) override;
};

class EnablePublicRoomModeratorAction : public InteractiveAction {
 public:
  EnablePublicRoomModeratorAction(qint64 roomId, qint64 userId, ViewContext* context, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_roomId;
  qint64 m_userId;
};

class DisablePublicRoomModeratorAction : public InteractiveAction {
 public:
  DisablePublicRoomModeratorAction(qint64 roomId, qint64 userId, ViewContext* context, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_roomId;
  qint64 m_userId;
};

class RemoveUserFromPublicRoomAction : public InteractiveAction {
 public:
  RemoveUserFromPublicRoomAction(qint64 userId, qint64 roomId, ViewContext* context, QObject* parent);
  void onTriggered() override;

  bool isForMyUser() const;
  static const QString& textForMyUser();
  static const QString& textForOtherUsers();
  static const QString& confirmationTextForMyUser();
  static const QString& confirmationTextForOtherUsers();

 private:
  InteractiveConfirmationBox* prepareConfirmationBoxForMyUser();
  InteractiveConfirmationBox* prepareConfirmationBoxForOtherUser();

  qint64 m_userId;
  qint64 m_roomId;
};

class AddUserToPublicRoomAction : public InteractiveAction {
 public:
  AddUserToPublicRoomAction(qint64 userId, qint64 roomId, ViewContext* context, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
};

class AddRemovePublicRoomUsersAction : public InteractiveAction {
  Q_OBJECT

 public:
  AddRemovePublicRoomUsersAction(qint64 roomId, ViewContext* context, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_roomId;
};

// The participants window: the server's users found by a phrase, each with "Add", "Remove" and
// the profile, shown only where they apply.
class AddRemovePublicRoomUsersWidget : public QWidget {
  Q_OBJECT

 public:
  AddRemovePublicRoomUsersWidget(qint64 roomId, ViewContext* context);

  FindUserWidget* findUserWidget() const { return m_findUserWidget; }
  QSize sizeHint() const override;

 public slots:
  void onCreateUserActionsRequested(qint64 userId, QList<QAction*>* actions);

 private:
  qint64 m_roomId;
  ViewContext* m_context;
  FindUserWidget* m_findUserWidget;
};

class UserToRoomActionsImpl : public UserToRoomActions {
 public:
  explicit UserToRoomActionsImpl(ViewContext* context);

  QAction* createToggleRoomPinnedAction(qint64 roomId, QObject* parent) override;
  QAction* createToggleRoomArchivedAction(qint64 roomId, QObject* parent) override;
  QAction* createToggleRoomNotificationsAction(qint64 roomId, QObject* parent) override;
  QAction* createAddRemovePublicRoomUsersAction(qint64 roomId, QObject* parent) override;
  QAction* createEnablePublicRoomModeratorAction(qint64 userId, qint64 roomId, QObject* parent) override;
  QAction* createDisablePublicRoomModeratorAction(qint64 userId, qint64 roomId, QObject* parent) override;
  QAction* createRemoveUserFromPublicRoomAction(qint64 userId, qint64 roomId, QObject* parent) override;

 private:
  ViewContext* m_context;
};

}  // namespace user_to_room_actions_impl
