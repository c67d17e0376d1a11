#include "views/graphic_filter_kit/GraphicFilter.h"

#include <QDebug>

#include "views/graphic_filter_kit/impl/PixelLoop.h"

namespace graphic_filter_kit {

GraphicFilter::~GraphicFilter() = default;

}  // namespace graphic_filter_kit

namespace graphic_filter_kit_impl {

bool isFilterable(const QImage* image) {
  if (image == nullptr || image->isNull()) {
    qWarning() << "Empty image.";
    return false;
  }
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      qWarning() << "Unsupported format of image.";
      return false;
  }
}

}  // namespace graphic_filter_kit_impl
