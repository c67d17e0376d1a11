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

  // The reading and decoding of fromImageDataFile and fromImageData, with their log lines.
  static QImage imageFromDataFile(const QString& path);
  static QImage imageFromData(const QByteArray& data);
  // The size in device pixels of what fromImage makes of a picture of that many pixels.
  static QSize thumbnailSize(const QSize& pictureSize, const DpiInfo& dpiInfo);
  // A thumbnail made elsewhere (at another resolution) of a picture of pictureSize pixels, given
  // the size fromImage gives that picture: its middle cut to that shape, then scaled to it. An
  // invalid or empty picture size leaves the thumbnail to fromImage.
  static QImage fromThumbnailOf(const QSize& pictureSize, const QImage& thumbnail, const DpiInfo& dpiInfo);
};
