#pragma once
#include <QRect>

class DpiInfo;

namespace mbutton_bar_impl {

// The background's corner radius: the buttons' own radius plus the margin around them, so that
// they sit concentrically in the corners, but never more than half the smaller side.
double backgroundCornerRadius(const QRect& geometry, int leftMargin, const DpiInfo& dpiInfo);

}  // namespace mbutton_bar_impl
