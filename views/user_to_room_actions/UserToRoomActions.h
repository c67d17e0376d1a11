#pragma once
// The profile's factory of the actions that change a user's relation to a room: my own pin,
// archive and mute switches of a room, the participants window of a group chat, the moderator
// role and removing a member (or leaving). Every call makes a new action owned by the parent;
// each action shows itself only where it applies. All functions with a user take it first.
#include <QObject>

class QAction;
class ViewContext;

class UserToRoomActions : public QObject {
  Q_OBJECT

 public:
  // The context's one factory, made on first use as its child.
  static UserToRoomActions* instance(ViewContext* context);

  virtual QAction* createToggleRoomPinnedAction(qint64 roomId, QObject* parent) = 0;
  virtual QAction* createToggleRoomArchivedAction(qint64 roomId, QObject* parent) = 0;
  virtual QAction* createToggleRoomNotificationsAction(qint64 roomId, QObject* parent) = 0;
  virtual QAction* createAddRemovePublicRoomUsersAction(qint64 roomId, QObject* parent) = 0;
  virtual QAction* createEnablePublicRoomModeratorAction(qint64 userId, qint64 roomId, QObject* parent) = 0;
  virtual QAction* createDisablePublicRoomModeratorAction(qint64 userId, qint64 roomId, QObject* parent) = 0;
  virtual QAction* createRemoveUserFromPublicRoomAction(qint64 userId, qint64 roomId, QObject* parent) = 0;

 protected:
  explicit UserToRoomActions(QObject* parent) : QObject(parent) {}
};
