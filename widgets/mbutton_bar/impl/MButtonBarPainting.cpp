/*
 * Computes the corner radius of the bar's background in logical pixels, limited by its current
 * geometry.
 */
#include "widgets/mbutton_bar/impl/MButtonBarPainting.h"

#include <algorithm>

#include "look/DpiInfo.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace mbutton_bar_impl {

double backgroundCornerRadius(const QRect& geometry, int leftMargin, const DpiInfo& dpiInfo) {
  const double radius = dpiInfo.dipToLogicalX(MButtonStyleButtonBar::global()->borderRadiusInDip()) + leftMargin;
  // Integer division: a 100 × 25 bar caps the radius at 12.
  const int halfSide = std::min(geometry.width(), geometry.height()) / 2;
  return std::max(0.0, std::min(radius, double(halfSide)));
}

}  // namespace mbutton_bar_impl
