#pragma once
// The texts of the palette page, in the current display language.
class QString;

namespace palette_settings_impl {
namespace Msg {

const QString& appearance();
const QString& display_mode();
const QString& light_mode();
const QString& dark_mode();
const QString& system_mode();
const QString& light_mode_settings();
const QString& dark_mode_settings();
const QString& tint_color();
const QString& saturation();
const QString& lightness();
const QString& default_color();

}  // namespace Msg
}  // namespace palette_settings_impl
