/*
 * Holds the process-wide table of factories for the room view's parts and lists the empty ones.
 */
#include "views/room_widget/RoomWidgetSlots.h"

#include "core/prime/EmptySlots.h"

RoomWidgetSlots& RoomWidgetSlots::instance() {
  static RoomWidgetSlots table;
  return table;
}

// A seventh entry stops the build until the count and emptySlots() follow.
static_assert(EmptySlots::holdsOnlyFactories<RoomWidgetSlots>(6), "emptySlots() names every entry");

QStringList RoomWidgetSlots::emptySlots() const {
  return EmptySlots(QStringLiteral("RoomWidgetSlots"))("roomSidebar", roomSidebar)("remoteScreenPane", remoteScreenPane)(
             "unreadCounter", unreadCounter)("intercomButton", intercomButton)("screenSharer", screenSharer)
      .optional("shareScreenAction", shareScreenAction)
      .names();
}
