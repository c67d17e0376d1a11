#include "views/room_widget/RoomWidgetSlots.h"

RoomWidgetSlots& RoomWidgetSlots::instance() {
  static RoomWidgetSlots table;
  return table;
}
