#pragma once
// The pixel walk shared by the colour filters.
#include <QImage>

namespace graphic_filter_kit_impl {

// Whether the filters may walk the image as 0xAARRGGBB words; logs why not.
bool isFilterable(const QImage* image);

// Replaces each pixel by change(pixel), row by row.
template <typename Change>
void changeEachPixel(QImage* image, Change change) {
  const int width = image->width();
  const int height = image->height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = change(line[x]);
  }
}

}  // namespace graphic_filter_kit_impl
