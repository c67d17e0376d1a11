#pragma once

#include <functional>

#include <QtGlobal>

class Model;
class NavigationPane;
class QObject;
class QWidget;
class RoomWidget;
class UnreadTextMessagesCountIndicator;
class ViewContext;

// The one table through which the shell reaches views built in later components. app/main.cpp
// fills it before the first window exists; tests fill it with their own widgets. An empty entry
// means the view does not exist in this build: the shell leaves its place empty.
struct ShellPlugins {
  static ShellPlugins& instance();

  std::function<NavigationPane*(ViewContext*, QWidget* parent)> navigationPane;
  std::function<RoomWidget*(qint64 roomId, ViewContext*, QWidget* parent)> roomWidget;
  std::function<QWidget*(qint64 userId, qint64 roomId, ViewContext*, QWidget* parent)> inRoomUserWidget;
  // The process-wide emoticon source: 0 the built-in drawings, 1 the system's emoji font.
  std::function<void(int source)> setEmoticonsSource;
  // The unread count of a profile as a tag image, for its tab.
  std::function<UnreadTextMessagesCountIndicator*(Model*, QObject* parent)> unreadTextMessagesCountIndicator;
};
