#pragma once
// An exponential blur of a rectangle of an image, for soft halos behind rendered captions.
#include <QImage>

class QRect;

class BlurFilter {
 public:
  BlurFilter() = delete;

  // A premultiplied ARGB copy with the rectangle (inside the image) blurred; alphaOnly blurs
  // only the alpha channel.
  static QImage apply(const QImage& image, const QRect& rect, int radius, bool alphaOnly);
};
