#pragma once
// The room view's pictures, loaded once for the process.
#include "look/SvgIcon.h"

namespace room_widget_impl {

class Resources {
 public:
  static const Resources& global();

  SvgIcon m_showRoomSidebarIcon;
  SvgIcon m_hideRoomSidebarIcon;

 private:
  Resources();
};

}  // namespace room_widget_impl
