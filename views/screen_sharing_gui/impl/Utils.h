#pragma once
// The picture of another user's mouse pointer: an arrow whose tip is the picture's centre, over a
// coloured spot.
#include <QColor>
#include <QImage>

class DpiInfo;

namespace screen_sharing_gui_impl {

struct Utils {
  static QImage createRemoteCursorImage(int cursorSizeInDip, int highlightSpotRadiusInDip, const QColor& highlightSpotColor,
                                        const DpiInfo& dpiInfo);
  // With the stored pointer settings.
  static QImage createRemoteCursorImage(const DpiInfo& dpiInfo);
};

}  // namespace screen_sharing_gui_impl
