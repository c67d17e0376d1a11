/*
 * Draws the one-letter badges of admins and moderators: both drawers pass their colours and letter
 * to one helper, which renders the tag in device pixels and then marks the image with the ratio.
 */
#include "view_util/AdminRoleIndicatorDrawer.h"
#include "view_util/ModeratorRoleIndicatorDrawer.h"

#include <cmath>

#include "look/TagDrawer.h"

namespace {

QImage drawRoleBadge(int size, double ratio, const QColor& bgColor, const QColor& textColor, const QString& text) {
  // Size 18 at ratio 1.5 gives a height of 27, with a stroke of 2 and a shadow of 2.
  const int height = int(std::floor(size * ratio));
  TagDrawer tag;
  tag.setHeight(height);
  tag.setMaxWidth(height);
  tag.setStrokeSize(qRound(height / 18.0));
  tag.setShadowSize(qRound(height / 12.0));
  tag.bgColor = bgColor;
  tag.setTextColor(textColor);
  tag.setText(text);
  QImage image = tag.toImage();
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

QImage AdminRoleIndicatorDrawer::createImage(int size, double ratio) const {
  return drawRoleBadge(size, ratio, QColor(0x325400u), QColor(0xA3FF49u), QStringLiteral("A"));
}

QImage ModeratorRoleIndicatorDrawer::createImage(int size, double ratio) const {
  return drawRoleBadge(size, ratio, QColor(0x002898u), QColor(0xFFFFFFu), QStringLiteral("M"));
}
