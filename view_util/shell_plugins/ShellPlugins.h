#pragma once

#include <QStringList>
#include <functional>

#include <QtGlobal>

class Model;
class NavigationPane;
class QObject;
class Profile;
class QString;
class QWidget;
class RoomWidget;
class UnreadTextMessagesCountIndicator;
class ViewContext;

// The one table through which the shell reaches views built in later components. app/main.cpp
// fills it before the first window exists; tests fill it with their own widgets. An empty entry
// means the view does not exist in this build: the shell leaves its place empty.
struct ShellPlugins {
  static ShellPlugins& instance();
  // The names of the entries still empty, as Table::entry.
  QStringList emptySlots() const;

  std::function<NavigationPane*(ViewContext*, QWidget* parent)> navigationPane;
  std::function<RoomWidget*(qint64 roomId, ViewContext*, QWidget* parent)> roomWidget;
  std::function<QWidget*(qint64 userId, qint64 roomId, ViewContext*, QWidget* parent)> inRoomUserWidget;
  // The process-wide emoticon source: 0 the built-in drawings, 1 the system's emoji font.
  std::function<void(int source)> setEmoticonsSource;
  // The unread count of a profile as a tag image, for its tab.
  std::function<UnreadTextMessagesCountIndicator*(Model*, QObject* parent)> unreadTextMessagesCountIndicator;

  // The pop-up views that the core actions open. While an entry is empty, its action stays
  // disabled and hidden.
  // The profile's options dialog over the host, on the named page (empty: the first one).
  std::function<void(QWidget* host, Profile* profile, const QString& pageName)> optionsDialog;
  // Views that the core actions put into a tool widget of their own.
  std::function<QWidget*(ViewContext*, QWidget* parent)> meetingsView;
  std::function<QWidget*(ViewContext*, QWidget* parent)> taskBoardView;
  std::function<QWidget*(ViewContext*, QWidget* parent)> userSessionInfosView;
  std::function<void(ViewContext*)> aboutDialog;
  std::function<void(ViewContext*)> testSuitePanel;
};
