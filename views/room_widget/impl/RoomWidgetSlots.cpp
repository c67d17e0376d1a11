#include "views/room_widget/RoomWidgetSlots.h"

#include "views/room_widget/RemoteScreenPane.h"

RoomWidgetSlots& RoomWidgetSlots::instance() {
  static RoomWidgetSlots table;
  return table;
}

#include "views/room_widget/moc_RemoteScreenPane.cpp"
