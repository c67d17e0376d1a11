#pragma once
// The texts of the screen sharing settings page, in the current display language.
class QString;

namespace screen_sharing_gui_impl {
namespace Msg {

const QString& screen_sharing();
const QString& remote_control_cursor_style();
const QString& cursor_size();
const QString& highlight_spot_size();
const QString& highlight_spot_color();
const QString& highlight_opacity();
const QString& allow_remote_control();

}  // namespace Msg
}  // namespace screen_sharing_gui_impl
