#include "view_util/palette_settings/impl/Resources.h"

#include <QtGlobal>

// Outside every namespace: the resource's init function is declared where the macro stands.
void palette_settings_impl_INIT_RESOURCE() { Q_INIT_RESOURCE(palette_settings); }

namespace palette_settings_impl {

namespace {
// Static libraries drop unreferenced initializers, so the registration also runs on first use.
const bool g_paletteSettingsResourcesRegistered = [] {
  palette_settings_impl_INIT_RESOURCE();
  return true;
}();
}  // namespace

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  Q_UNUSED(g_paletteSettingsResourcesRegistered);
  palette_settings_impl_INIT_RESOURCE();
  m_paletteSettingsIcon.load(QStringLiteral(":/palette_settings/palette-settings-icon.svg"));
}

}  // namespace palette_settings_impl
