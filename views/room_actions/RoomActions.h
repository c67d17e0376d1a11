#pragma once
// The room actions of a profile that the menus take ready-made. The menu bar, the main context
// menu and the room list's context menu take the one create-group-chat action of the profile.
class QAction;
class ViewContext;

class RoomActions {
 public:
  RoomActions() = delete;

  // "Create Group Chat": made on first use as a child of the view context, the same action after.
  static QAction* createPublicRoomAction(ViewContext* viewContext);
};
