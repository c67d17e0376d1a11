/*
 * Installs the style under test for one scope, builds palettes and host widgets, and renders
 * widgets or single style calls into transparent images that can then be probed. StyleFixture ties
 * these together: its scope installs the style, the palette and host follow, and drawn() hands the
 * installed style to paintedImage(). The images carry a device pixel ratio, so probes that take
 * points or areas work in logical coordinates and scale them to device pixels. Colours are read
 * back from premultiplied pixels, where rounding can shift faint ones; isNear() absorbs that.
 */
#include "MStyleTestSupport.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>

#include <cmath>
#include <cstdlib>

#include "look/ColorUtil.h"
#include "look/mstyle/MStyle.h"

namespace mstyle_test {

ScopedMStyle::ScopedMStyle() : m_previous(QApplication::style()) {
  // QApplication::setStyle deletes a replaced style that the application owns: the program's own
  // style steps out of the application's ownership while this one is installed.
  m_previousParent = m_previous->parent();
  m_previous->setParent(nullptr);
  m_style = MStyle::createInstance(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setStyle(m_style);
}

ScopedMStyle::~ScopedMStyle() {
  // The pointer clears itself if the previous style was destroyed in the meantime; this scope's
  // style then stays installed.
  if (!m_previous) return;
  // Deletes this scope's style, which the application owns.
  QApplication::setStyle(m_previous);
  // setStyle() has just made the application the parent; this hands ownership back to the recorded
  // parent, which may be null.
  m_previous->setParent(m_previousParent);
}

// m_scope is declared before both members, so the style is installed before the host exists and is
// replaced only after host and palette are gone.
StyleFixture::StyleFixture(bool dark)
    : m_palette(makePalette(dark)), m_host(makeHost(m_palette.get(), QSize(300, 200))) {}

QImage StyleFixture::drawn(const QSize& size, const std::function<void(const QStyle*, QPainter*)>& paint) const {
  return paintedImage(size, [&](QPainter* painter) { paint(style(), painter); });
}

std::unique_ptr<MPalette> makePalette(bool dark) {
  auto palette = std::make_unique<MPalette>();
  if (dark) palette->setDarkColors(QColor(0x808080));
  return palette;
}

std::unique_ptr<QWidget> makeHost(MPalette* palette, const QSize& size) {
  auto host = std::make_unique<QWidget>();
  host->resize(size);
  if (palette) {
    palette->setInstanceOn(host.get());
    host->setPalette(palette->qpalette());
  }
  return host;
}

QImage paintedImage(QWidget* widget, bool withBackground) {
  const double ratio = widget->devicePixelRatioF();
  QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QWidget::RenderFlags flags = QWidget::DrawChildren;
  if (withBackground) flags |= QWidget::DrawWindowBackground;
  widget->render(&image, QPoint(), QRegion(), flags);
  return image;
}

QImage paintedImage(const QSize& size, const std::function<void(QPainter*)>& paint, double ratio) {
  // Zero, the default, selects the application's ratio; a positive ratio is taken as given.
  if (ratio <= 0.0) ratio = qApp->devicePixelRatio();
  QImage image(QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(&painter);
  painter.end();
  return image;
}

QColor pixelAt(const QImage& image, const QPoint& logicalPoint) {
  const double ratio = image.devicePixelRatio();
  // Truncation picks one device pixel: at a ratio of 1.5, x = 3 gives 4.5 and reads column 4.
  return image.pixelColor(int(logicalPoint.x() * ratio), int(logicalPoint.y() * ratio));
}

QColor over(const QColor& below, const QColor& above) { return ColorUtil::combineColors(below, above); }

bool isNear(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QColor strongestPixel(const QImage& image, const QRect& logicalArea) {
  const double ratio = image.devicePixelRatio();
  QRect area = image.rect();
  // The default null area means the whole image; other areas are scaled to device pixels and
  // clipped to it.
  if (!logicalArea.isNull()) {
    area = QRect(int(logicalArea.x() * ratio), int(logicalArea.y() * ratio), int(logicalArea.width() * ratio),
                 int(logicalArea.height() * ratio)) & image.rect();
  }
  QColor strongest(Qt::transparent);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // The strict comparison keeps the first of equally opaque pixels; a blank image yields
      // transparent.
      if (pixel.alpha() > strongest.alpha()) strongest = pixel;
    }
  }
  return strongest;
}

QColor darkestPixel(const QImage& image, const QRect& logicalArea) {
  // White is also the result when the area holds no opaque pixel.
  QColor darkest(Qt::white);
  for (int y = logicalArea.top(); y <= logicalArea.bottom(); ++y) {
    for (int x = logicalArea.left(); x <= logicalArea.right(); ++x) {
      const QColor pixel = pixelAt(image, QPoint(x, y));
      if (pixel.alpha() == 255 && pixel.lightness() < darkest.lightness()) darkest = pixel;
    }
  }
  return darkest;
}

bool isBlank(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).alpha() != 0) return false;
    }
  }
  return true;
}

namespace {

// Alpha counts as a channel: against a transparent background, a black pixel is ink from alpha 41
// on.
bool isInk(const QColor& color, const QColor& background) { return !isNear(color, background, 40); }

// Scans whole columns inward from one side and returns the first that holds ink, as an x of the
// image and not relative to the area. QRect::right() is inclusive: left 136 with width 14 ends at
// 149. An empty area gives -1.
int inkColumn(const QImage& image, const QColor& background, const QRect& area, bool fromLeft) {
  const int width = area.width();
  for (int i = 0; i < width; ++i) {
    const int x = fromLeft ? area.left() + i : area.right() - i;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (isInk(pixelAt(image, QPoint(x, y)), background)) return x;
    }
  }
  return -1;
}

}  // namespace

int firstInkColumn(const QImage& image, const QColor& background, const QRect& area) {
  return inkColumn(image, background, area, true);
}

int lastInkColumn(const QImage& image, const QColor& background, const QRect& area) {
  return inkColumn(image, background, area, false);
}

}  // namespace mstyle_test
