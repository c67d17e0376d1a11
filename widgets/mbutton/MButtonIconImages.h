#pragma once
// The tinted icon images of push buttons, shared by every button: a room's buttons show a few
// icons in a few states each, and rendering an SVG costs far more than looking an image up. An
// image is keyed by everything it is made from (the SVG bytes, the size in device pixels, the
// device pixel ratio and both tint colours), so a new palette or state simply asks for another
// image. The cache is bounded; the least recently used images go first.
#include <QColor>
#include <QImage>
#include <QSizeF>

class DpiInfo;
class SvgIcon;

namespace MButtonIconImages {

// `sizeInDips` at the density of `dpi`; a greyscale drawing is tinted with `textColor`, and the
// result with `iconColor` when that is valid. Null for a null icon.
QImage image(const SvgIcon& icon, const QSizeF& sizeInDips, const DpiInfo& dpi, const QColor& textColor,
             const QColor& iconColor);
// The same image rendered afresh, leaving the cache alone.
QImage render(const SvgIcon& icon, const QSizeF& sizeInDips, const DpiInfo& dpi, const QColor& textColor,
              const QColor& iconColor);

int count();
void clear();

}  // namespace MButtonIconImages
