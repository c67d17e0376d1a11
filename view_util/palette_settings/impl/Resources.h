#pragma once
// The palette page's icon. One instance per process.
#include "look/SvgIcon.h"

// Registers the module's resources; a static initializer does it at start as well.
void palette_settings_impl_INIT_RESOURCE();

namespace palette_settings_impl {

class Resources {
 public:
  static Resources* global();

  const SvgIcon& paletteSettingsIcon() const { return m_paletteSettingsIcon; }

 private:
  Resources();

  SvgIcon m_paletteSettingsIcon;
};

}  // namespace palette_settings_impl
