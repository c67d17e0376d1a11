#pragma once
// The texts of the screen sharing settings page, the sharing control's actions and its menus, in
// the current display language.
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
const QString& start_screen_sharing();
const QString& stop_screen_sharing();
const QString& select_window();
const QString& give_remote_control();
const QString& disable_remote_control();
const QString& picture_quality();
const QString& maximize();
const QString& restore();
const QString& capturing();
const QString& highest_quality();
const QString& high_quality();
const QString& medium_quality();
const QString& low_quality();
const QString& lowest_quality();

}  // namespace Msg
}  // namespace screen_sharing_gui_impl
