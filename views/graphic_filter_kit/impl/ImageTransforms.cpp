#include <QImage>
#include <QTransform>

#include "views/graphic_filter_kit/ImageRotator.h"
#include "views/graphic_filter_kit/ImageZoomer.h"

namespace graphic_filter_kit {

namespace {

void transformKeepingFormat(QImage* image, const QTransform& transform) {
  const QImage::Format format = image->format();
  *image = image->transformed(transform, Qt::SmoothTransformation);
  if (image->format() != format) *image = image->convertToFormat(format);
}

}  // namespace

void ImageRotator::rotate(QImage* image, short degrees) {
  QTransform transform;
  transform.rotate(degrees, Qt::ZAxis);
  transformKeepingFormat(image, transform);
}

void ImageZoomer::zoom(QImage* image, double factor) {
  QTransform transform;
  transform.scale(factor, factor);
  transformKeepingFormat(image, transform);
}

}  // namespace graphic_filter_kit
