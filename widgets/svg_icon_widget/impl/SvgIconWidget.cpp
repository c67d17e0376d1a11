/*
 * Paints one SVG icon through a lazily filled image cache. A setter ignores an equal value;
 * otherwise it stores the new one and calls refresh(), and the next paintEvent() renders the
 * picture and keeps it. Resizing, an enabled change and a palette change take the same path. A new
 * property that renderImage() reads needs the same call in its setter, or the old picture stays.
 */
#include "widgets/svg_icon_widget/SvgIconWidget.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/HslFilter.h"
#include "look/ImageUtil.h"
#include "look/MPalette.h"

SvgIconWidget::SvgIconWidget(QWidget* parent) : SvgIconWidget(SvgIcon(), parent) {}

SvgIconWidget::SvgIconWidget(const SvgIcon& icon, QWidget* parent) : QWidget(parent), m_icon(icon) {
  connect(MPalette::instance(this), &MPalette::changed, this, [this] { refresh(); });
}

SvgIconWidget::~SvgIconWidget() = default;

void SvgIconWidget::setSvgIcon(const SvgIcon& icon) {
  if (icon == m_icon) return;
  m_icon = icon;
  refresh();
}

void SvgIconWidget::setContrastLevel(int level) {
  if (level == m_contrastLevel) return;
  m_contrastLevel = level;
  refresh();
}

void SvgIconWidget::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  refresh();
}

void SvgIconWidget::setMonochrome(bool monochrome) {
  if (monochrome == m_isMonochrome) return;
  m_isMonochrome = monochrome;
  refresh();
}

void SvgIconWidget::setIconAspectRatioMode(Qt::AspectRatioMode mode) {
  if (mode == m_aspectRatioMode) return;
  m_aspectRatioMode = mode;
  refresh();
}

void SvgIconWidget::setSizeHintInDip(const QSize& size) {
  if (size == m_sizeHintInDip) return;
  m_sizeHintInDip = size;
  refresh();
  // sizeHint() has changed with the value, and a repaint alone would not make the layout ask for
  // it again.
  updateGeometry();
}

QSize SvgIconWidget::sizeHint() const { return DpiInfo(this).dipToLogical(m_sizeHintInDip); }

QSize SvgIconWidget::minimumSizeHint() const { return sizeHint(); }

void SvgIconWidget::refresh() {
  // A null image marks the picture as stale; several setters in a row still cost one rendering, at
  // the next paint.
  m_cachedImage = QImage();
  update();
}

QImage SvgIconWidget::renderImage() const {
  const QSize size = contentsRect().size();
  const double ratio = devicePixelRatioF();
  // Rendered in device pixels: 16 x 16 at a ratio of 1.25 gives 20 x 20, which the ratio set below
  // maps back to 16 x 16 when drawn.
  QImage image = m_icon.toImage(
      QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))), m_aspectRatioMode);
  image.setDevicePixelRatio(ratio);
  if (m_isMonochrome) {
    const QColor tint = m_color.isValid() ? m_color : MPalette::instance(this)->text(m_contrastLevel);
    image = HslFilter(0, 0, 0, tint).apply(image);
  }
  // Comes after the tint, so the greying and the 0.4 opacity cover a tinted icon too.
  if (!isEnabled()) image = ImageUtil::setOpacity(HslFilter(0, -100, 50).apply(image), 0.4);
  return image;
}

void SvgIconWidget::paintEvent(QPaintEvent*) {
  if (m_icon.isNull()) return;
  if (m_cachedImage.isNull()) m_cachedImage = renderImage();
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), m_cachedImage);
}

void SvgIconWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refresh();
}

void SvgIconWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) refresh();
}
