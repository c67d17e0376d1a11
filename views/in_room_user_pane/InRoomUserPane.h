#pragma once
// The members of one room as a scrollable grid of picture tiles, larger for members who stream the
// camera to the room or are online, packed largest first; clicking a tile opens the member's
// in-room menus, right-clicking the free space the room's context menu.
#include <QWidget>

class ViewContext;

class InRoomUserPane : public QWidget {
 public:
  static InRoomUserPane* createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

 protected:
  using QWidget::QWidget;
};
