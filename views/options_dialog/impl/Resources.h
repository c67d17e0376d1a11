#pragma once
// The icons of four options pages. One instance per process.
#include "look/SvgIcon.h"

namespace options_dialog_impl {

class Resources {
 public:
  static Resources* global();

  SvgIcon audioDevicesIcon;
  SvgIcon fontsAndUiScaleIcon;
  SvgIcon myPresenceStatusIcon;
  SvgIcon networkProxyIcon;

 private:
  Resources();
};

}  // namespace options_dialog_impl
