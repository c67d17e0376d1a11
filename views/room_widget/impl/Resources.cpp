/*
 * Loads the side bar icons on the first call of global() and keeps them until the process ends.
 */
#include "views/room_widget/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(room_widget);

namespace room_widget_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // Registers the files before the loads below look them up.
  ensure_room_widget_resources();
  m_showRoomSidebarIcon.load(QStringLiteral(":/room_widget/show-room-sidebar-icon.svg"));
  m_hideRoomSidebarIcon.load(QStringLiteral(":/room_widget/hide-room-sidebar-icon.svg"));
}

}  // namespace room_widget_impl
