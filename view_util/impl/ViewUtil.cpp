/*
 * Stateless drawing helpers: one renders an icon as a tag image, the others draw a dotted accent
 * frame just inside a widget's edges.
 */
#include "view_util/ViewUtil.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/SvgIcon.h"
#include "look/TagDrawer.h"
#include "view_util/impl/AccentFrame.h"

namespace view_util_impl {

// Insets the rectangle so that the pen, centred on its outline, stays inside the widget. For a 100
// by 50 widget, a pen of 2 and no margins, left and top are 1, right is 98 and bottom 48. drawRect
// then puts the right edge at 99, where the pen covers 98 to 100.
QRect accentFrameRect(const QSize& widgetSize, int penWidth, const QMargins& margins) {
  const int half = penWidth / 2;
  QRect rect;
  rect.setLeft(margins.left() + half);
  rect.setTop(margins.top() + half);
  rect.setRight(widgetSize.width() - 1 - margins.right() - penWidth + half);
  rect.setBottom(widgetSize.height() - 1 - margins.bottom() - penWidth + half);
  return rect;
}

}  // namespace view_util_impl

QImage ViewUtil::drawIconTag(int size, const SvgIcon& icon, const DpiInfo& dpiInfo) {
  const QSize logical = dpiInfo.dipToLogical(QSize(size, size));
  // Device pixels, taken from the shorter side; stroke and shadow scale with it.
  const double height = std::min(logical.width(), logical.height()) * dpiInfo.devicePixelRatio();
  TagDrawer tag;
  tag.bgColor = QColor();
  tag.svgData = icon.data();
  tag.setHeight(int(height));
  tag.setStrokeSize(qRound(height / 18));
  tag.setShadowSize(qRound(height / 12));
  QImage image = tag.toImage();
  image.setDevicePixelRatio(dpiInfo.devicePixelRatio());
  return image;
}

QPen ViewUtil::accentPen(QWidget* widget) {
  QPen pen(MPalette::instance(widget)->accent().lighter(150));
  pen.setWidth(DpiInfo(widget).dipToLogicalX(2));
  pen.setStyle(Qt::DotLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void ViewUtil::drawAccentRect(QWidget* widget, const QMargins& margins) {
  // A painter can be opened on a widget only while it is being painted, so call this from its
  // paintEvent.
  QPainter painter(widget);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen pen = accentPen(widget);
  painter.setPen(pen);
  painter.drawRect(view_util_impl::accentFrameRect(widget->size(), pen.width(), margins));
}

void ViewUtil::drawAccentRect(QWidget* widget) { drawAccentRect(widget, QMargins()); }
