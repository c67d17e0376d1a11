/*
 * Builds the icons, palettes and host widgets that the tests share, and renders widgets into
 * images whose pixels can be read at logical points. paintedImage() and pixelAt() belong together:
 * the first stores the device pixel ratio in the image, the second reads it back to scale the
 * point.
 */
#include "helpers/WidgetsTestSupport.h"

#include <QPixmap>

#include <cstdlib>

namespace widgets_test {

SvgIcon glyphIcon() { return SvgIcon::fromFile(QStringLiteral(":/widgets_tests/icons/glyph.svg")); }
SvgIcon plusIcon() { return SvgIcon::fromFile(QStringLiteral(":/widgets_tests/icons/plus.svg")); }
SvgIcon coloredIcon() { return SvgIcon::fromFile(QStringLiteral(":/widgets_tests/icons/colored.svg")); }

std::unique_ptr<MPalette> makePalette(bool dark) {
  auto palette = std::make_unique<MPalette>();
  if (dark) palette->setDarkColors(QColor(0x808080));
  return palette;
}

QImage paintedImage(QWidget* widget) {
  const double ratio = widget->devicePixelRatioF();
  // Sized in device pixels; the ratio set next makes the painter work in logical coordinates.
  QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  // Without DrawWindowBackground, pixels that nothing paints stay transparent, so tests can read
  // the alpha of an overlay.
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

QColor pixelAt(const QImage& image, const QPoint& logicalPoint) {
  const double ratio = image.devicePixelRatio();
  return image.pixelColor(int(logicalPoint.x() * ratio), int(logicalPoint.y() * ratio));
}

bool isNear(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

std::unique_ptr<QWidget> makeHost(MPalette* palette, const QSize& size) {
  auto host = std::make_unique<QWidget>();
  host->resize(size);
  if (palette) palette->setInstanceOn(host.get());
  return host;
}

}  // namespace widgets_test
