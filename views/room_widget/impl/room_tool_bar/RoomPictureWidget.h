#pragma once
// The room's picture in its tool bar: the public room's picture or the other member's picture of a
// private room; a left click opens the room's menu pane, a right click its context menu.
#include <QWidget>

class ViewContext;

namespace room_widget_impl {

class RoomPictureWidget : public QWidget {
 public:
  RoomPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);
  ~RoomPictureWidget() override;

  // Null when the room or the other member was not found.
  QWidget* picture() const { return m_picture; }

 private:
  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_picture = nullptr;
};

}  // namespace room_widget_impl
