#include "views/screen_sharing_gui/impl/Translucency.h"

#include <QWidget>

#include "platform/window_frame/PlatformWindowFrame.h"

namespace screen_sharing_gui_impl {

bool showsTranslucentWindows(const QWidget* onScreenOf) {
  return PlatformWindowFrame::backend()->showsTranslucentWindows(onScreenOf ? onScreenOf->screen() : nullptr);
}

}  // namespace screen_sharing_gui_impl
