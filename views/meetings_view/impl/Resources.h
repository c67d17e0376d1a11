#pragma once
// The icons of the meetings tool bar, loaded once from the module's resources.
#include "look/SvgIcon.h"

namespace meetings_view_impl {

class Resources {
 public:
  static Resources& global();

  SvgIcon scrollOneDayForwardIcon;
  SvgIcon scrollOneDayBackwardIcon;
  SvgIcon scrollToBeginningIcon;
  SvgIcon scrollToEndIcon;

 private:
  Resources();
};

}  // namespace meetings_view_impl
