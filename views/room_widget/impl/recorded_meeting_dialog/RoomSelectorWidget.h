#pragma once
// The rooms of the user, one clickable row each (picture and name), to choose where a recording
// goes. Rooms that cannot be found and private rooms without a peer are left out.
#include "view_util/ClickableWidgetBase.h"
#include "widgets/mscroll_area/MScrollArea.h"

class ViewContext;

namespace room_widget_impl::recorded_meeting_dialog {

class RoomSelectorWidget : public MScrollArea {
  Q_OBJECT

 public:
  RoomSelectorWidget(ViewContext* viewContext, QWidget* parent);

  // Wide enough for the names, as high as the rows up to a limit (then it scrolls).
  QSize sizeHint() const override;

 signals:
  void roomSelected(qint64 roomId);

 private:
  ViewContext* m_viewContext;
};

class RoomItemWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  RoomItemWidget(ViewContext* viewContext, qint64 roomId, QWidget* parent);

  qint64 roomId() const { return m_roomId; }

 signals:
  void selected(qint64 roomId);

 private slots:
  void onClicked();

 private:
  // Hides the row and deletes it later.
  void discard();

  ViewContext* m_viewContext;
  qint64 m_roomId;
};

}  // namespace room_widget_impl::recorded_meeting_dialog
