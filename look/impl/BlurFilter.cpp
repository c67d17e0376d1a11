/*
 * Blurs a rectangle of an image by running a decaying average along its lines: down, right, up,
 * then left. The passes work in place, each on the output of the one before, so the cost per pixel
 * does not grow with the radius.
 */
#include "look/BlurFilter.h"

#include <QRect>

namespace {

// Blur strength per radius 1..17, in sixteenths: the share of a new pixel in the running value.
constexpr int kBlurAlphaByRadius[] = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};

// A larger share means less blur: 16 sixteenths replaces the running value outright and leaves the
// pixels unchanged.
int blurAlpha(int radius) {
  if (radius < 1) return 16;
  if (radius > 17) return 1;
  return kBlurAlphaByRadius[radius - 1];
}

// One pass along a line of pixels: a running value per channel with four fractional bits.
void blurLine(QImage* image, QPoint start, QPoint step, int count, int alpha, const QList<int>& shifts) {
  auto pixel = [image](QPoint p) { return reinterpret_cast<quint32*>(image->scanLine(p.y())) + p.x(); };
  int z[4] = {0, 0, 0, 0};
  const quint32 first = *pixel(start);
  // Starting from the first pixel instead of zero keeps the border from darkening. With alpha 8, a
  // step from 0 to 255 gives 4080 * 8 / 16 = 2040, stored as 127.
  for (int c = 0; c < shifts.size(); ++c) z[c] = int((first >> shifts[c]) & 0xFF) << 4;
  QPoint p = start;
  for (int i = 1; i < count; ++i) {
    p += step;
    quint32* target = pixel(p);
    quint32 value = *target;
    for (int c = 0; c < shifts.size(); ++c) {
      const int channel = int((value >> shifts[c]) & 0xFF);
      z[c] += ((channel << 4) - z[c]) * alpha / 16;
      value = (value & ~(0xFFu << shifts[c])) | (quint32(z[c] >> 4) << shifts[c]);
    }
    *target = value;
  }
}

}  // namespace

QImage BlurFilter::apply(const QImage& image, const QRect& rect, int radius, bool alphaOnly) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRect area = rect.intersected(result.rect());
  // Clipping keeps the raw pixel pointers inside the image; a null image also ends here.
  if (area.isEmpty()) return result;
  const int alpha = blurAlpha(radius);
  const QList<int> shifts = alphaOnly ? QList<int>{24} : QList<int>{0, 8, 16, 24};
  const int width = area.width();
  const int height = area.height();
  for (int x = area.left(); x <= area.right(); ++x)
    blurLine(&result, QPoint(x, area.top()), QPoint(0, 1), height, alpha, shifts);
  for (int y = area.top(); y <= area.bottom(); ++y)
    blurLine(&result, QPoint(area.left(), y), QPoint(1, 0), width, alpha, shifts);
  // Each pass smears only in its own direction, so the opposite passes are needed to spread the
  // blur both ways.
  for (int x = area.left(); x <= area.right(); ++x)
    blurLine(&result, QPoint(x, area.bottom()), QPoint(0, -1), height, alpha, shifts);
  for (int y = area.top(); y <= area.bottom(); ++y)
    blurLine(&result, QPoint(area.right(), y), QPoint(-1, 0), width, alpha, shifts);
  return result;
}
