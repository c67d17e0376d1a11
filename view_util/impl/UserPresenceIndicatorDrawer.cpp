/*
 * Renders SVG data as a tag image with a stroke and a shadow. The static forms look up the icon
 * for a presence or account status and hand its data to the same member method.
 */
#include "view_util/UserPresenceIndicatorDrawer.h"

#include <cmath>

#include "look/TagDrawer.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserStatus.h"
#include "view_util/ViewUtilResources.h"

UserPresenceIndicatorDrawer::UserPresenceIndicatorDrawer(const QByteArray& svgData) : m_svgData(svgData) {}

QImage UserPresenceIndicatorDrawer::createImage(int size, double ratio) const {
  // All sizes are in device pixels from here on: 22 at ratio 1.5 gives a height of 33, a stroke of
  // 2 and a shadow of 3. Below 9 pixels the stroke rounds to 0.
  const int height = int(std::floor(size * ratio));
  TagDrawer tag;
  tag.bgColor = QColor();
  tag.svgData = m_svgData;
  tag.setHeight(height);
  tag.setStrokeSize(qRound(height / 18.0));
  tag.setShadowSize(qRound(height / 12.0));
  QImage image = tag.toImage();
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage UserPresenceIndicatorDrawer::createImage(const PresenceStatus& presenceStatus, int size, double ratio) {
  return UserPresenceIndicatorDrawer(ViewUtilResources::global().presenceStatusIcon(presenceStatus).data())
      .createImage(size, ratio);
}

QImage UserPresenceIndicatorDrawer::createImage(const UserStatus& userStatus, int size, double ratio) {
  return UserPresenceIndicatorDrawer(ViewUtilResources::global().userStatusIcon(userStatus).data())
      .createImage(size, ratio);
}
