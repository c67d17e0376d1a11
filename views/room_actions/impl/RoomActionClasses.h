/*
 * Declares one action class per menu entry and RoomActionsImpl, which owns one of each for a
 * single room. The constructors set up text, icon and permission watcher, and onTriggered() does
 * the work or opens the form or box that does it. The holder hands the actions out through the
 * getters of RoomActions, so menus need not know the concrete classes.
 */
#pragma once
// The actions of one room and the object that holds them for the menus.
#include "view_util/InteractiveAction.h"
#include "views/room_actions/RoomActions.h"

class RoomWatcher;

namespace room_actions_impl {

class SendFilesIntoRoomAction : public InteractiveAction {
  Q_OBJECT

 public:
  SendFilesIntoRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

 public slots:
  void onTriggered() override;

 private:
  qint64 m_roomId;
};

// Installs no permission watcher, which is why refresh() is overridden with an empty body.
class ShowUnreadRoomTextMessagesAction : public InteractiveAction {
  Q_OBJECT

 public:
  ShowUnreadRoomTextMessagesAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

 public slots:
  void onTriggered() override;
  // Always available: nothing to look at.
  void refresh() override;

 private:
  qint64 m_roomId;
};

class RenamePublicRoomAction : public InteractiveAction {
 public:
  RenamePublicRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_roomId;
};

// Triggering opens a confirmation box; the room is not deleted by the click alone.
class DeleteRoomAction : public InteractiveAction {
 public:
  DeleteRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_roomId;
};

// Like deletion it asks first, but in a box class of its own, and it is guarded by the same kind
// of watcher.
class ClearChatHistoryAction : public InteractiveAction {
 public:
  ClearChatHistoryAction(qint64 roomId, ViewContext* viewContext, QObject* parent);
  void onTriggered() override;

 private:
  qint64 m_roomId;
};

class ClonePublicRoomAction : public InteractiveAction {
  Q_OBJECT

 public:
  ClonePublicRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

 public slots:
  void onTriggered() override;

 private:
  qint64 m_roomId;
};

class CopyRoomLinkAction : public InteractiveAction {
 public:
  CopyRoomLinkAction(qint64 roomId, ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
  // "quelda:///room/<id>".
  static QString roomLink(qint64 roomId);

 private:
  qint64 m_roomId;
};

// Get it through instance(): an object built directly has no object name and would not be found
// again.
class RoomActionsImpl : public RoomActions {
 public:
  // The room's object among the direct children of the view context, made there on first use and
  // named after this class and the room id.
  static RoomActions* instance(qint64 roomId, ViewContext* viewContext);

  RoomActionsImpl(qint64 roomId, ViewContext* viewContext);

  qint64 roomId() const { return m_roomId; }

  // The getters lend out the pointers. The actions stay owned by this object and end with it, so a
  // caller must not delete them or keep them beyond the room's deletion.
  InteractiveAction* sendFilesIntoRoomAction() const override { return m_sendFiles; }
  InteractiveAction* showUnreadRoomTextMessagesAction() const override { return m_showUnread; }
  InteractiveAction* renamePublicRoomAction() const override { return m_rename; }
  InteractiveAction* deleteRoomAction() const override { return m_delete; }
  InteractiveAction* clearChatHistoryAction() const override { return m_clearChatHistory; }
  InteractiveAction* clonePublicRoomAction() const override { return m_clone; }
  InteractiveAction* copyRoomLinkAction() const override { return m_copyLink; }

 private:
  qint64 m_roomId;
  InteractiveAction* m_sendFiles;
  InteractiveAction* m_showUnread;
  InteractiveAction* m_rename;
  InteractiveAction* m_delete;
  InteractiveAction* m_clearChatHistory;
  InteractiveAction* m_clone;
  InteractiveAction* m_copyLink;
  // Reports the deletion of the room, upon which this object schedules its own end.
  RoomWatcher* m_roomWatcher;
};

}  // namespace room_actions_impl
