#pragma once
// The narrow pane to the right of a room's messages: the users present in a public room, the other
// participant's card with its actions in a private room. Built once; a change of the room's type
// or members shows with the next side bar.
#include <QWidget>

class ViewContext;

class RoomSidebar : public QWidget {
 public:
  static RoomSidebar* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

 protected:
  using QWidget::QWidget;
};

namespace room_sidebar {

// Fills RoomWidgetSlots::instance().roomSidebar and ShellPlugins' in-room user tile.
void registerRoomSidebar();

}  // namespace room_sidebar
