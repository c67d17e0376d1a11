#pragma once
// Sheets of drawn images on the light and the dark window background, for people to look at, and
// the placeholder drawn from scratch.
#include <QImage>
#include <QList>
#include <QPainter>

#include "look/MPalette.h"
#include "look/TagDrawer.h"
#include "view_util/PlaceholderDrawer.h"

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

// A name's placeholder drawn from scratch, every layer anew: what any kept picture must equal
// pixel for pixel.
inline QImage placeholderDrawnAnew(const QString& name, const QSize& size) {
  TagDrawer tag;
  tag.setText(PlaceholderDrawer::abbreviated(name));
  tag.bgColor = PlaceholderDrawer::tagBgColor(name);
  tag.setMaxWidth(size.width());
  tag.setHeight(size.height());
  tag.setStrokeSize(0);
  tag.setShadowSize(0);
  const QImage tagImage = tag.toImage();
  QImage result(size, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.drawImage((size.width() - tagImage.width()) / 2, (size.height() - tagImage.height()) / 2, tagImage);
  return result;
}

}  // namespace view_util_test
