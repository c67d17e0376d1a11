#pragma once
// The thumbnail of an image or video attachment: between 100 × 100 and 400 × 400 dips, proportions
// kept, the middle cut out of very long or tall pictures, at the device pixel ratio of the screen
// that shows it. Stateless; runs on worker threads with a copied DpiInfo. Failures give null images.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class DpiInfo;

class ThumbnailMaker {
 public:
  ThumbnailMaker() = delete;

  static QImage fromImageDataFile(const QString& path, const DpiInfo& dpiInfo);
  // The orientation tag is applied; the image reader's allocation limit stays in force.
  static QImage fromImageData(const QByteArray& data, const DpiInfo& dpiInfo);
  static QImage fromImage(const QImage& image, const DpiInfo& dpiInfo);
  // Sizes in logical units of the image.
  static QImage scaledAndCroppedToFit(const QImage& image, const QSize& minSize, const QSize& maxSize);
};
