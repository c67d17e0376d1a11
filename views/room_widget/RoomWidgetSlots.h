#pragma once
// The places in a room's view that views of other components fill. An empty entry leaves its place
// empty: no side bar pane, no remote screen tab, no tool bar button.
#include <QtGlobal>

#include <QStringList>
#include <functional>

class QAction;
class QObject;
class QWidget;
class RemoteScreenPane;
class ViewContext;

struct RoomWidgetSlots {
  static RoomWidgetSlots& instance();
  // The names of the entries still empty, as Table::entry.
  QStringList emptySlots() const;

  // The side bar beside the room's messages (present users, the other user's card).
  std::function<QWidget*(qint64 roomId, ViewContext*, QWidget* parent)> roomSidebar;
  // The view of a screen that a member shares in the room.
  std::function<RemoteScreenPane*(qint64 roomId, qint64 screenPublisherUserId, ViewContext*, QWidget* parent)>
      remoteScreenPane;
  // The room's unread-messages counter in the tool bar, indicatorHeight pixels high.
  std::function<QWidget*(qint64 roomId, ViewContext*, int indicatorHeight, QWidget* parent)> unreadCounter;
  // The tool bar's intercom button; host is the widget over which the intercom's overlay opens.
  std::function<QWidget*(qint64 roomId, ViewContext*, QWidget* host, QWidget* parent)> intercomButton;
  // Shares the user's screen into the room while it exists; deleting it stops the sharing.
  std::function<QObject*(qint64 roomId, ViewContext*, QObject* parent)> screenSharer;
  // Stands in for the room's own "Share Screen" action, which is offered as soon as a screen sharer
  // is registered.
  std::function<QAction*(qint64 roomId, ViewContext*, QObject* parent)> shareScreenAction;
};
