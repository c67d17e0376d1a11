/*
 * Loads the page icon on the first call of global(), after ensuring that the resources holding the
 * SVG are available.
 */
#include "view_util/palette_settings/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(palette_settings);

namespace palette_settings_impl {

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  ensure_palette_settings_resources();
  m_paletteSettingsIcon.load(QStringLiteral(":/palette_settings/palette-settings-icon.svg"));
}

}  // namespace palette_settings_impl
