#include "views/user_picture_kit/impl/UserPicturePlaceholderDrawer.h"

#include <QPainter>

#include "look/HslFilter.h"
#include "view_util/PlaceholderDrawer.h"
#include "views/user_picture_kit/impl/Resources.h"

namespace user_picture_kit_impl {

QImage UserPicturePlaceholderDrawer::draw(const QString& text, const QSize& size) {
  if (size.isEmpty()) return QImage();
  const QColor bgColor = PlaceholderDrawer::tagBgColor(text);
  // Rendering the outline and filtering it cost far more than finding the picture: a list of
  // users without pictures asks for a few colours at one size again and again.
  const PlaceholderDrawer::PictureKey key{PlaceholderDrawer::PictureKey::Drawing::UserSilhouette, QString(),
                                          bgColor.rgba(), size, QFont()};
  return PlaceholderDrawer::keptPicture(key, [&] {
    QImage silhouette = Resources::global().userPicturePlaceholder.toImage(size, Qt::IgnoreAspectRatio);
    // Full lightness turns the black strokes white and keeps their alpha.
    HslFilter(0, 0, 100, QColor()).apply(&silhouette);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(bgColor);
    QPainter painter(&image);
    painter.drawImage(0, 0, silhouette);
    painter.end();
    return image;
  });
}

}  // namespace user_picture_kit_impl
