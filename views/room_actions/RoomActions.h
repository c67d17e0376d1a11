#pragma once
// The room actions of a profile that the menus take ready-made: per room one object with its
// seven actions (made on first use as a child of the view context, ending when the room is
// deleted), and the profile's one create-group-chat action. Each action shows itself only while
// my user may use it.
#include <QObject>

class InteractiveAction;
class QAction;
class ViewContext;

class RoomActions : public QObject {
  Q_OBJECT

 public:
  // The room's object in that profile, made on first use.
  static RoomActions* instance(qint64 roomId, ViewContext* viewContext);
  // "Create Group Chat": made on first use as a child of the view context, the same action after.
  static QAction* createPublicRoomAction(ViewContext* viewContext);

  // The same action objects for the life of this object.
  virtual InteractiveAction* sendFilesIntoRoomAction() const = 0;
  virtual InteractiveAction* showUnreadRoomTextMessagesAction() const = 0;
  virtual InteractiveAction* renamePublicRoomAction() const = 0;
  virtual InteractiveAction* deleteRoomAction() const = 0;
  virtual InteractiveAction* clearChatHistoryAction() const = 0;
  virtual InteractiveAction* clonePublicRoomAction() const = 0;
  virtual InteractiveAction* copyRoomLinkAction() const = 0;

 protected:
  explicit RoomActions(QObject* parent) : QObject(parent) {}
};
