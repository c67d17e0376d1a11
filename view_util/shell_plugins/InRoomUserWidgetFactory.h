#pragma once

#include <QtGlobal>

class QWidget;
class ViewContext;

// The tile of a user in a room, through the shell's table (the tile's own class lives with the
// in-room views, which the shell does not link). Null while no view registered its factory.
class InRoomUserWidgetFactory {
 public:
  static QWidget* create(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);
};
