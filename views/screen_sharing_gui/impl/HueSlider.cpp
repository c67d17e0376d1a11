/*
 * Draws two widgets for choosing how a remote cursor looks: a slider that picks a hue and a
 * preview in which the cursor can be dragged about. Both keep their costly pictures between
 * paints. The preview discards its cursor picture when the style changes and renders it again on
 * the next paint, so setting a style several times before a paint costs one rendering.
 */
#include "views/screen_sharing_gui/impl/HueSlider.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

#include "look/DpiInfo.h"
#include "views/screen_sharing_gui/impl/Utils.h"

namespace screen_sharing_gui_impl {

HueSlider::HueSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 359);
}

// Scales the slider's position to 0 to 359 whatever range is set: with a range of 0 to 100, value
// 50 gives 179.5, rounded to 180. An empty range gives 0 instead of a division by zero. With the
// constructor's range the mapping is one to one.
int HueSlider::hueValue() const {
  const int span = maximum() - minimum();
  if (span == 0) {
    return 0;
  }
  return int(std::round(double(value() - minimum()) * 359.0 / span));
}

QColor HueSlider::color() const {
  return QColor::fromHsv(hueValue(), 255, 255, 255).toRgb();
}

void HueSlider::setColor(const QColor& color) {
  // hsvHue() is -1 for greys, black and white. Otherwise this inverts hueValue(): hue 180 in a
  // range of 0 to 100 lands on 50. Saturation and value are dropped.
  const int hue = color.hsvHue();
  setValue(hue < 0 ? minimum() : minimum() + int(std::round(double(hue) * (maximum() - minimum()) / 359.0)));
  update();
}

void HueSlider::paintEvent(QPaintEvent*) {
  if (m_grooveBrushPatternImage.isNull()) {
    // One pixel per hue, built on the first paint. The colours are opaque, so they can go
    // unchanged into a premultiplied image.
    m_grooveBrushPatternImage = QImage(360, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 360; ++x) {
      m_grooveBrushPatternImage.setPixel(x, 0, QColor::fromHsv(x, 255, 255).rgba());
    }
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QBrush strip(m_grooveBrushPatternImage);
  // Stretches the 360 by 1 strip to the groove: a groove 180 wide scales it by 0.5 across, and the
  // height scales the single row to full depth.
  strip.setTransform(QTransform::fromScale(groove.width() / 360.0, groove.height()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(strip);
  painter.drawRoundedRect(groove, groove.height() / 2.0, groove.height() / 2.0);
  QPen outline(QColor(0, 0, 0, 32), 1.0 / devicePixelRatioF(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  painter.setPen(outline);
  painter.setBrush(color());
  painter.drawEllipse(handle);
}

RemoteCursorPreviewWidget::RemoteCursorPreviewWidget(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  m_cursorPos = DpiInfo(this).dipToLogical(QPoint(75, 75));
}

QSize RemoteCursorPreviewWidget::sizeHint() const {
  return DpiInfo(this).dipToLogicalSize(250, 150);
}

void RemoteCursorPreviewWidget::setRemoteCursorStyle(int cursorSizeInDip, int highlightSpotRadiusInDip, const QColor& highlightSpotColor) {
  m_cursorSizeInDip = cursorSizeInDip;
  m_highlightSpotRadiusInDip = highlightSpotRadiusInDip;
  m_highlightSpotColor = highlightSpotColor;
  // A null image is the mark by which paintEvent() knows that it must render the cursor again.
  m_cursorImage = QImage();
  update();
}

void RemoteCursorPreviewWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The system pointer is hidden while the button is down, because the previewed cursor takes
    // its place until the release.
    setCursor(Qt::BlankCursor);
    m_cursorPos = event->position().toPoint();
    update();
  }
}

void RemoteCursorPreviewWidget::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    m_cursorPos = event->position().toPoint();
    update();
  }
}

void RemoteCursorPreviewWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setCursor(Qt::ArrowCursor);
    update();
  }
}

void RemoteCursorPreviewWidget::paintEvent(QPaintEvent*) {
  const double dpr = devicePixelRatioF();
  const QSize hint = sizeHint();
  const QSize deviceSize(qRound(hint.width() * dpr), qRound(hint.height() * dpr));
  // The background is kept in device pixels and made again only when the hint or the pixel ratio
  // changes: a hint of 250 by 150 at ratio 1.5 needs 375 by 225.
  if (m_bgImage.size() != deviceSize) {
    m_bgImage = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
    QPainter background(&m_bgImage);
    QLinearGradient gradient(0, 0, 1, 1);
    // The gradient's coordinates are fractions of the shape, so it runs from corner to corner at
    // any size. Six stops 0.2 apart cover 0 to 1.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    const char* stops[] = {"cornsilk", "lightskyblue", "lightseagreen", "darkslateblue", "saddlebrown", "crimson"};
    for (int i = 0; i < 6; ++i) {
      gradient.setColorAt(i * 0.2, QColor::fromString(QLatin1String(stops[i])));
    }
    background.setPen(Qt::NoPen);
    background.setBrush(gradient);
    background.drawRect(m_bgImage.rect());
  }
  // Set only after the painting above, which works in plain device pixels.
  m_bgImage.setDevicePixelRatio(dpr);
  if (m_cursorImage.isNull() || !qFuzzyCompare(m_cursorImage.devicePixelRatio(), dpr)) {
    m_cursorImage = Utils::createRemoteCursorImage(m_cursorSizeInDip, m_highlightSpotRadiusInDip, m_highlightSpotColor, DpiInfo(this));
  }
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), m_bgImage);
  const double imageDpr = m_cursorImage.devicePixelRatio();
  // Places the middle of the picture, not its corner, on the cursor position. A picture 65 pixels
  // wide at ratio 2 has its middle at pixel 32, which is 16 logical units.
  const QPoint centre(qRound(((m_cursorImage.width() - 1) / 2) / imageDpr), qRound(((m_cursorImage.height() - 1) / 2) / imageDpr));
  painter.drawImage(m_cursorPos - centre, m_cursorImage);
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_HueSlider.cpp"
