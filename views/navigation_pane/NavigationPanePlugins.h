#pragma once
// The places of the room items and of the rooms pile that widgets and actions of later components
// fill: the unread counter of a room, its intercom activity mark and the actions that create
// rooms. The program's start (or a test) sets them; while one is empty its place stays empty.
#include <QList>
#include <QtGlobal>

#include <QStringList>
#include <functional>

class Model;
class QAction;
class QObject;
class QWidget;
class ViewContext;

struct NavigationPanePlugins {
  static NavigationPanePlugins& instance();
  // The names of the entries still empty, as Table::entry.
  QStringList emptySlots() const;

  // A room's unread-messages counter, indicatorHeight pixels high, hiding itself at zero.
  std::function<QWidget*(qint64 roomId, ViewContext* viewContext, int indicatorHeight, QWidget* parent)>
      unreadCounter;
  // Whether the counter hides itself while its count is zero.
  std::function<void(QWidget* unreadCounter, bool autoHide)> setUnreadCounterAutoHideOnZeroCount;
  // The widest the counter may grow, in logical pixels, where its place cannot grow with it; -1
  // lifts the limit.
  std::function<void(QWidget* unreadCounter, int maximumWidth)> setUnreadCounterMaximumWidth;
  // A room's intercom activity mark; a size of 0 keeps the mark's own size.
  std::function<QWidget*(qint64 roomId, Model* model, int indicatorSizeInDip, bool isVerticallyCentred,
                         QWidget* parent)>
      intercomSummary;
  // "Create private room" and "Create public room", in this order; the pile's context menu.
  std::function<QList<QAction*>(ViewContext* viewContext, QObject* parent)> createRoomActions;
};
