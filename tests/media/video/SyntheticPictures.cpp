/*
 * Draws a repeatable test picture from a size and an index, and measures in dB how far a decoded
 * picture strays from it. Nothing in the drawing is random, so a test can draw the expected
 * picture again instead of keeping it.
 */
#include "SyntheticPictures.h"

#include <QPainter>

#include <cmath>

QImage syntheticPicture(const QSize& size, int index) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x)
      row[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x + y + index * 8) * 255 / (size.width() + size.height()));
  }
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 40, 40));
  painter.drawRect(size.width() / 8 + index * 12, size.height() / 4, size.width() / 5, size.height() / 4);
  painter.setBrush(QColor(40, 40, 220));
  painter.drawEllipse(QPoint(size.width() * 2 / 3, size.height() / 2 + index * 6), size.height() / 6, size.height() / 6);
  return image;
}

double psnrOf(const QImage& expected, const QImage& actual) {
  // Two 8-bit pictures differ by a mean square of at most 255 * 255, which is 0 dB, so -1 lies
  // below every real result.
  if (expected.size() != actual.size()) return -1.0;
  const QImage a = expected.convertToFormat(QImage::Format_RGB32);
  const QImage b = actual.convertToFormat(QImage::Format_RGB32);
  double squares = 0.0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int dr = qRed(rowA[x]) - qRed(rowB[x]);
      const int dg = qGreen(rowA[x]) - qGreen(rowB[x]);
      const int db = qBlue(rowA[x]) - qBlue(rowB[x]);
      squares += dr * dr + dg * dg + db * db;
    }
  }
  const double meanSquare = squares / (3.0 * a.width() * a.height());
  // Equal pictures would divide by zero below. A difference of 1 in each channel gives 48.13 dB.
  if (meanSquare == 0.0) return 99.0;
  return 10.0 * std::log10(255.0 * 255.0 / meanSquare);
}
