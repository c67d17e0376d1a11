#pragma once
// The page of a room whose view could not be built because the profile's local database proved
// damaged where it holds the room: the room's name and why nothing else of it is shown. It stands
// in the room's place, so that the room marked in the list is the room shown; the profile's notice
// tells of the damage once, this page each time the room is opened.
#include "view_util/shell_plugins/RoomWidget.h"

class ViewContext;

namespace ui_scheme_widget_impl {

class DamagedRoomPage : public RoomWidget {
 public:
  DamagedRoomPage(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  qint64 roomId() const override { return m_roomId; }
  void onAfterShow(const ShowRoomWidgetSpec&) override {}
  void scrollToFirstUnreadTextMessage() override {}

  static QString damagedText();

 private:
  qint64 m_roomId;
};

}  // namespace ui_scheme_widget_impl
