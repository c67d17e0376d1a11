#pragma once
// The icons of four options pages. One instance per process.
#include "look/SvgIcon.h"

// Registers the module's resources; a static initializer does it at start as well.
void options_dialog_impl_INIT_RESOURCE();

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
