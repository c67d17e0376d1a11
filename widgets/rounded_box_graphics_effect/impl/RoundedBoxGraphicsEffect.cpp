/*
 * Renders a widget into an off-screen image, cuts the corners with a mask, strokes the border and
 * copies the visible part to the screen. The image and the mask are kept between draws; the image
 * is replaced when its pixel size changes, and both are dropped when the widget's DPI data
 * changes. Subclass overrides for radius, colours and border are read during drawing, not in the
 * constructor.
 */
#include "widgets/rounded_box_graphics_effect/RoundedBoxGraphicsEffect.h"

#include <QtWidgets/qdrawutil.h>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cmath>

RoundedBoxGraphicsEffect::RoundedBoxGraphicsEffect(QWidget* widget)
    : QGraphicsEffect(widget), m_widget(widget), m_dpiInfo(widget) {
  // The widget takes ownership of the effect and deletes any effect it had before.
  widget->setGraphicsEffect(this);
}

RoundedBoxGraphicsEffect::~RoundedBoxGraphicsEffect() = default;

double RoundedBoxGraphicsEffect::borderRadiusInDip() const { return 10.0; }

QColor RoundedBoxGraphicsEffect::borderColor() const { return QColor(); }

double RoundedBoxGraphicsEffect::borderWidth() const { return 0.0; }

QColor RoundedBoxGraphicsEffect::backgroundColor() const { return QColor(0, 0, 0, 0); }

void RoundedBoxGraphicsEffect::drawRoundedRect(QPainter* painter, const QRectF& rect, double radius,
                                               const QColor& penColor, double penWidth, const QColor& fillColor) {
  // A stroke is centred on its path, so shrinking by half its width keeps it within the rectangle:
  // a pen of 3 in a box of 100 runs along 1.5 and 98.5.
  const double half = penWidth / 2;
  const QRectF shrunk = rect.adjusted(half, half, -half, -half);
  const QPen oldPen = painter->pen();
  const QBrush oldBrush = painter->brush();
  painter->setPen(QPen(penColor.isValid() ? QBrush(penColor) : QBrush(), penWidth,
                       penColor.isValid() ? Qt::SolidLine : Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));
  painter->setBrush(fillColor.isValid() ? QBrush(fillColor) : QBrush());
  painter->drawRoundedRect(shrunk, radius, radius, Qt::AbsoluteSize);
  painter->setPen(oldPen);
  painter->setBrush(oldBrush);
}

void RoundedBoxGraphicsEffect::renderTarget(QPainter* painter, const QRegion& region) const {
  // The region's corner is passed as target offset because render() would otherwise move the
  // region to the origin; this way each part lands at its own widget position.
  m_widget->render(painter, region.boundingRect().topLeft(), region,
                   QWidget::DrawChildren | QWidget::IgnoreMask);
}

QRegion RoundedBoxGraphicsEffect::visibleRegion() const {
  QRect visible = m_widget->rect();
  for (const QWidget* ancestor = m_widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    // Each ancestor's area is mapped into widget coordinates and intersected. A widget 200 wide at
    // x = -20 in a parent 100 wide keeps columns 20 to 119.
    visible &= QRect(m_widget->mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
    if (ancestor->isWindow()) break;
  }
  return QRegion(visible);
}

void RoundedBoxGraphicsEffect::ensureMask() {
  // The radius and border width are baked in at the first draw and read again only after a DPI
  // change.
  if (!m_mask.isNull()) return;
  const double ratio = m_dpiInfo.devicePixelRatio();
  const double radius = m_dpiInfo.dipToLogicalX(borderRadiusInDip());
  // Wide enough that the nine parts have a straight middle to repeat.
  const double side = 2 * radius + 32 + 32;
  const int pixels = int(std::ceil(side * ratio));
  m_mask = QPixmap(pixels, pixels);
  m_mask.fill(Qt::transparent);
  m_mask.setDevicePixelRatio(ratio);
  QPainter painter(&m_mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // No pen is drawn, yet its width still shrinks the shape, so the mask's edge runs along the
  // middle of the border line stroked later.
  drawRoundedRect(&painter, QRectF(0, 0, side, side), radius, QColor(), borderWidth() / ratio, Qt::black);
}

void RoundedBoxGraphicsEffect::draw(QPainter* painter) {
  if (!m_widget) return;
  const DpiInfo dpiInfo(m_widget);
  if (dpiInfo != m_dpiInfo) {
    m_dpiInfo = dpiInfo;
    m_surface = QImage();
    m_mask = QPixmap();
  }
  const double ratio = m_dpiInfo.devicePixelRatio();
  // Rounded up so that a fractional size keeps its last pixel: 101 at ratio 1.5 needs 152.
  const QSize surfaceSize(int(std::ceil(m_widget->width() * ratio)), int(std::ceil(m_widget->height() * ratio)));
  if (surfaceSize.isEmpty()) return;
  if (m_surface.size() != surfaceSize) m_surface = QImage(surfaceSize, QImage::Format_ARGB32_Premultiplied);
  m_surface.setDevicePixelRatio(ratio);
  ensureMask();

  const QRegion region = visibleRegion();
  if (region.isEmpty()) return;
  {
    QPainter surface(&m_surface);
    surface.setRenderHint(QPainter::Antialiasing);
    surface.setClipRegion(region);
    // Source replaces what the previous draw left in the reused image; blending a translucent
    // background over it would let old content show through.
    surface.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor background = backgroundColor().isValid() ? backgroundColor() : QColor(Qt::transparent);
    for (const QRect& rect : region) surface.fillRect(rect, background);
    surface.setCompositionMode(QPainter::CompositionMode_SourceOver);
    renderTarget(&surface, region);

    const int margin = int(std::ceil(m_dpiInfo.dipToLogicalX(borderRadiusInDip()))) + 1;
    // The same margin in mask pixels: radius 6 at ratio 2 gives a margin of 7 and a source margin
    // of 14, which holds the whole curve.
    const int sourceMargin = int(std::lround(margin * ratio));
    // Multiplies the rendered content by the mask's alpha, clearing the corners. The border
    // follows afterwards so that the mask does not trim it.
    surface.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    qDrawBorderPixmap(&surface, m_widget->rect(), QMargins(margin, margin, margin, margin), m_mask, m_mask.rect(),
                      QMargins(sourceMargin, sourceMargin, sourceMargin, sourceMargin), QTileRules(Qt::RepeatTile));
    surface.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (std::abs(borderWidth()) > 1e-12) {
      drawRoundedRect(&surface, QRectF(0, 0, m_widget->width(), m_widget->height()),
                      m_dpiInfo.dipToLogicalX(borderRadiusInDip()), borderColor(), borderWidth() / ratio, QColor());
    }
  }
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (const QRect& rect : region) {
    // The target is in logical units, the source in device pixels, hence the scaling by the ratio.
    painter->drawImage(QRectF(rect), m_surface,
                       QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
  }
}
