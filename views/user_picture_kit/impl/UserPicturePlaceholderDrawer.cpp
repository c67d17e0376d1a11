#include "views/user_picture_kit/impl/UserPicturePlaceholderDrawer.h"

#include <QPainter>

#include "look/HslFilter.h"
#include "view_util/PlaceholderDrawer.h"
#include "views/user_picture_kit/impl/Resources.h"

namespace user_picture_kit_impl {

QImage UserPicturePlaceholderDrawer::draw(const QString& text, const QSize& size) {
  if (size.isEmpty()) return QImage();
  QImage silhouette = Resources::global().userPicturePlaceholder.toImage(size, Qt::IgnoreAspectRatio);
  // Full lightness turns the black strokes white and keeps their alpha.
  HslFilter(0, 0, 100, QColor()).apply(&silhouette);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(PlaceholderDrawer::tagBgColor(text));
  QPainter painter(&image);
  painter.drawImage(0, 0, silhouette);
  return image;
}

}  // namespace user_picture_kit_impl
