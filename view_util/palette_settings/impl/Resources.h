#pragma once
// The palette page's icon. One instance per process.
#include "look/SvgIcon.h"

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
