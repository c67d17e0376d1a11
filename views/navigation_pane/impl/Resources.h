#pragma once
// The navigation pane's pictures, loaded once for the process.
#include "look/SvgIcon.h"

namespace navigation_pane_impl {

class Resources {
 public:
  static const Resources& global();

  SvgIcon m_optionsPageIcon;

 private:
  Resources();
};

}  // namespace navigation_pane_impl
