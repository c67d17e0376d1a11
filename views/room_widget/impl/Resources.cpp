#include "views/room_widget/impl/Resources.h"

// Outside any namespace, as the resource compiler's functions are.
void room_widget_impl_initResources() { Q_INIT_RESOURCE(room_widget); }

namespace room_widget_impl {

const Resources& Resources::global() {
  static const Resources instance;
  return instance;
}

Resources::Resources() {
  // The bundle lives in a static library whose linker may drop it unless something refers to it.
  room_widget_impl_initResources();
  m_showRoomSidebarIcon.load(QStringLiteral(":/room_widget/show-room-sidebar-icon.svg"));
  m_hideRoomSidebarIcon.load(QStringLiteral(":/room_widget/hide-room-sidebar-icon.svg"));
}

}  // namespace room_widget_impl
