/*
 * Paints a segmented level bar into an image: lit segments take a colour from a hue ramp, the
 * others the fade colour, and the one where the level ends is filled in part.
 */
#include "look/SignalLevelBarDrawer.h"

#include <QPainter>

#include <algorithm>

#include "look/HslFilter.h"

namespace {

const QColor kLevelRampBase(0x00FF00u);
constexpr int kLevelRampStartHue = 45;
constexpr int kLevelRampHueSpan = 180;
constexpr int kLevelRampLightDarkening = -30;

}  // namespace

QColor SignalLevelBarDrawer::fillColor(int segment) const {
  const double share = m_numberOfSegments == 0 ? 0.0 : double(segment) / m_numberOfSegments;
  // With 10 segments the shift runs from 45 at the first to 45 - 162 = -117 at the last.
  const int hueShift = kLevelRampStartHue - qRound(share * kLevelRampHueSpan);
  return HslFilter(hueShift, 0, m_darkTheme ? 0 : kLevelRampLightDarkening).apply(kLevelRampBase);
}

QImage SignalLevelBarDrawer::draw() const {
  QImage image(m_imageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  const int n = m_numberOfSegments;
  if (n <= 0 || image.isNull()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool horizontal = m_orientation == Qt::Horizontal;
  const double length = horizontal ? m_imageSize.width() : m_imageSize.height();
  // The gaps lie only between segments: 100 pixels, 10 segments and a spacing of 2 give (100 - 18)
  // / 10 = 8.2 each.
  const double segmentLength = (length - (n - 1) * m_spacing) / n;
  const double lit = n * std::clamp(m_signalLevel, 0.0, 1.0);
  const auto segmentRect = [&](double start, double extent) {
    return horizontal ? QRectF(start, 0, extent, m_imageSize.height())
                      : QRectF(0, m_imageSize.height() - start - extent, m_imageSize.width(), extent);
  };
  for (int i = 0; i < n; ++i) {
    const double start = (m_spacing + segmentLength) * i;
    const QColor color = fillColor(i);
    // At level 0.55 of 10 segments lit is 5.5: segments 0 to 4 are full and segment 5 is half
    // filled over the fade colour.
    painter.fillRect(segmentRect(start, segmentLength), lit > i + 1 ? color : m_fadeColor);
    if (lit <= i + 1 && lit > i) {
      // From the segment's left edge, or its bottom edge when vertical.
      painter.fillRect(segmentRect(start, (lit - i) * segmentLength), color);
    }
  }
  return image;
}
