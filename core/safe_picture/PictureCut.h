#pragma once
// The middle of a picture scaled to a size, made by cutting before scaling: only the part that is
// kept is ever scaled, so a picture of one pixel by a thousand scaled up to cover a square costs
// what the square costs, not what the whole scaled line would.
#include <QImage>
#include <QSize>

class PictureCut {
 public:
  PictureCut() = delete;

  // The image scaled smoothly to scaledSize (proportions as given), of which the middle
  // middleSize (bounded by scaledSize) is kept; the offsets of the cut are rounded down as a cut
  // of the scaled image would be. Null for a null image or an empty size.
  static QImage scaledMiddle(const QImage& image, const QSize& scaledSize, const QSize& middleSize);
};
