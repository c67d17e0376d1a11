#pragma once
// Where a layout item of a painted part puts it in the cell it is given: where the layout put
// the widget that stood there before.
#include <QRect>
#include <QSize>

#include <algorithm>

namespace text_message_widget_impl {

// The cell bounded by the part's maximum size; with a vertical alignment no taller than its size
// hint and aligned in the cell; as a widget, never starting left of or above its owner.
inline QRect paintedItemPlace(const QRect& cell, const QSize& maximum, const QSize& hint, Qt::Alignment alignment) {
  QSize size = cell.size().boundedTo(maximum);
  int y = cell.y();
  if (alignment & Qt::AlignVertical_Mask) {
    size.setHeight(std::min(size.height(), hint.height()));
    if (alignment & Qt::AlignBottom)
      y += cell.height() - size.height();
    else if (!(alignment & Qt::AlignTop))
      y += (cell.height() - size.height()) / 2;
  }
  int x = cell.x();
  if (x < 0) {
    size.rwidth() += x;
    x = 0;
  }
  if (y < 0) {
    size.rheight() += y;
    y = 0;
  }
  return QRect(QPoint(x, y), size);
}

}  // namespace text_message_widget_impl
