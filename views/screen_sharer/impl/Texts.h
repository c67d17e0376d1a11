#pragma once
// The screen sharer's own texts in the display language.
#include <QString>

namespace screen_sharer_impl::texts {

const QString& screenSharing();
// Where the desktop lets the user choose what is shared (the Wayland portal's dialog): it said no
// before anything was shared, or it stopped the sharing later.
const QString& screenSharingRefusedByDesktop();
const QString& screenSharingEndedByDesktop();

}  // namespace screen_sharer_impl::texts
