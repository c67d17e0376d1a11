#pragma once
// Sheets of drawn images on the light and the dark window background, for people to look at.
#include <QImage>
#include <QList>
#include <QPainter>

#include "look/MPalette.h"

namespace view_util_test {

// The images side by side, 8 pixels apart and around, on the background level 0 of a light or
// dark palette; each image is placed in its own pixels, whatever ratio it carries.
inline QImage drawerSheet(const QList<QImage>& images, bool dark) {
  MPalette palette;
  if (dark) palette.setDarkColors(QColor(0x808080));
  constexpr int kGap = 8;
  int width = kGap;
  int height = 0;
  for (const QImage& image : images) {
    width += image.width() + kGap;
    height = std::max(height, image.height());
  }
  QImage sheet(width, height + 2 * kGap, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(palette.bg(0));
  QPainter painter(&sheet);
  int x = kGap;
  for (const QImage& image : images) {
    painter.drawImage(QRect(QPoint(x, kGap), image.size()), image);
    x += image.width() + kGap;
  }
  return sheet;
}

// The colour of a pixel of the image, in its own pixels.
inline QColor pixelColor(const QImage& image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }

}  // namespace view_util_test
