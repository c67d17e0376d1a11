#pragma once
// The places in a room's view that views of other components fill. An empty entry leaves its place
// empty: no side bar pane, no remote screen tab.
#include <QtGlobal>

#include <functional>

class QWidget;
class RemoteScreenPane;
class ViewContext;

struct RoomWidgetSlots {
  static RoomWidgetSlots& instance();

  // The side bar beside the room's messages (present users, the other user's card).
  std::function<QWidget*(qint64 roomId, ViewContext*, QWidget* parent)> roomSidebar;
  // The view of a screen that a member shares in the room.
  std::function<RemoteScreenPane*(qint64 roomId, qint64 screenPublisherUserId, ViewContext*, QWidget* parent)>
      remoteScreenPane;
};
