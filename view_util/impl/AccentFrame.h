#pragma once
// Where the accent frame's line runs in a widget: the stroke of the pen's width lies inside the
// widget, inset by the margins.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace view_util_impl {

QRect accentFrameRect(const QSize& widgetSize, int penWidth, const QMargins& margins);

}  // namespace view_util_impl
