/*
 * Paints an SVG icon inside its owner widget, without a child widget, and lets a QLayout position
 * it. Setters on the icon store a value and ask the owner to update the icon's place; the owner's
 * paint event then calls paint(), which renders a tinted image or reuses the cached one. The
 * layout item reports the icon's sizes and passes the geometry it is given on to setPlace(). Until
 * a place has been set, nothing is painted.
 */
#include "views/text_message_widget/PaintedSvgIcon.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "look/HslFilter.h"
#include "look/ImageUtil.h"
#include "look/MPalette.h"
#include "views/text_message_widget/impl/PaintedItemPlace.h"

void PaintedSvgIcon::setFixedSize(const QSize& size) {
  if (size == m_size && m_fixedSize) return;
  m_size = size;
  m_fixedSize = true;
  repaint();
}

void PaintedSvgIcon::setPreferredSize(const QSize& size) {
  if (size == m_size && !m_fixedSize) return;
  m_size = size;
  m_fixedSize = false;
  repaint();
}

void PaintedSvgIcon::setContrastLevel(int level) {
  if (level == m_contrastLevel) return;
  m_contrastLevel = level;
  repaint();
}

void PaintedSvgIcon::setHidden(bool hidden) {
  if (hidden == m_hidden) return;
  m_hidden = hidden;
  repaint();
}

// Two updates are needed: the first covers the place being left, so the old picture is erased, and
// the second the place taken.
void PaintedSvgIcon::setPlace(const QRect& place) {
  if (place == m_place) return;
  repaint();
  m_place = place;
  repaint();
}

void PaintedSvgIcon::repaint() const {
  if (!m_place.isEmpty()) m_owner->update(m_place);
}

// The image is made in device pixels: a 20x20 icon at ratio 1.25 becomes 25x25. The filters have
// to keep that size and ratio, since paint() compares both and would otherwise render anew on each
// call.
QImage PaintedSvgIcon::renderImage(const QSize& size, qreal ratio, const QColor& tint, bool enabled) const {
  QImage image =
      m_icon.toImage(QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
                     Qt::IgnoreAspectRatio);
  image.setDevicePixelRatio(ratio);
  image = HslFilter(0, 0, 0, tint).apply(image);
  if (!enabled) image = ImageUtil::setOpacity(HslFilter(0, -100, 50).apply(image), 0.4);
  return image;
}

void PaintedSvgIcon::paint(QPainter* painter, const QRegion& region) {
  if (m_hidden || m_place.isEmpty() || m_icon.isNull()) return;
  const QRegion clip = region & m_place;
  if (clip.isEmpty()) return;
  const qreal ratio = m_owner->devicePixelRatioF();
  const QColor tint = MPalette::instance(m_owner)->text(m_contrastLevel);
  const bool enabled = m_owner->isEnabled();
  // The picture is kept while nothing it is drawn from changes: hovering over a message changes
  // its tint back and forth.
  if (m_cachedImage.isNull() || m_cachedImage.devicePixelRatio() != ratio || m_cachedTint != tint.rgba() ||
      m_cachedEnabled != enabled ||
      m_cachedImage.size() != QSize(int(std::lround(m_place.width() * ratio)),
                                    int(std::lround(m_place.height() * ratio)))) {
    m_cachedImage = renderImage(m_place.size(), ratio, tint, enabled);
    m_cachedTint = tint.rgba();
    m_cachedEnabled = enabled;
  }
  // The clip set below replaces the painter's own, so it is undone before the owner paints its
  // next part.
  painter->save();
  // The picture stays inside the place, as it stayed inside an icon widget of that size.
  if (clip.rectCount() == 1)
    painter->setClipRect(clip.boundingRect());
  else
    painter->setClipRegion(clip);
  painter->drawImage(m_place.topLeft(), m_cachedImage);
  painter->restore();
}

// --- PaintedSvgIconItem ---

QSize PaintedSvgIconItem::sizeHint() const { return isEmpty() ? QSize(0, 0) : m_icon->size(); }

// An icon widget's least size was its size hint, fixed or not.
QSize PaintedSvgIconItem::minimumSize() const { return sizeHint(); }

// With a vertical alignment the height is left open, so that the layout can hand over the full row
// height and the icon is aligned within it. A fixed 20x20 icon with AlignVCenter reports 20 by
// QLAYOUTSIZE_MAX.
QSize PaintedSvgIconItem::maximumSize() const {
  if (isEmpty()) return QSize(0, 0);
  const bool vertical = alignment() & Qt::AlignVertical_Mask;
  if (m_icon->isFixedSize())
    return QSize(m_icon->size().width(), vertical ? QLAYOUTSIZE_MAX : m_icon->size().height());
  return QSize(QWIDGETSIZE_MAX, vertical ? QLAYOUTSIZE_MAX : QWIDGETSIZE_MAX);
}

void PaintedSvgIconItem::setGeometry(const QRect& rect) {
  if (isEmpty()) return;
  const QRect place = text_message_widget_impl::paintedItemPlace(rect, maximumSize(), sizeHint(), alignment());
  // A widget of a fixed size keeps it whatever place it is given.
  m_icon->setPlace(m_icon->isFixedSize() ? QRect(place.topLeft(), m_icon->size()) : place);
}
