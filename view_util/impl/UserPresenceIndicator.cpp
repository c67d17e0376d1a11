/*
 * Makes an indicator image from a user's presence icon and refreshes it whenever that icon
 * changes.
 */
#include "view_util/UserPresenceIndicator.h"

#include <algorithm>

#include "view_util/UserPresenceIcon.h"
#include "view_util/UserPresenceIndicatorDrawer.h"

UserPresenceIndicator* UserPresenceIndicator::createForMyUser(Model* model, QObject* parent) {
  // UserPresenceIcon takes -1 for my user.
  return new UserPresenceIndicator(-1, model, parent);
}

UserPresenceIndicator* UserPresenceIndicator::createForNotMyUser(qint64 userId, Model* model, QObject* parent) {
  return new UserPresenceIndicator(userId, model, parent);
}

UserPresenceIndicator::UserPresenceIndicator(qint64 userId, Model* model, QObject* parent)
    : AbstractIndicator(parent), m_icon(new UserPresenceIcon(userId, model, this)) {
  connect(m_icon, &UserPresenceIcon::changed, this, &AbstractIndicator::refresh);
  // The icon chose its first image before the connection above existed, so the first refresh is
  // made by hand.
  refresh();
}

QImage UserPresenceIndicator::drawImage(const QSize& size, const DpiInfo& dpiInfo) const {
  // The image is sized by one number, so the shorter side is used to make it fit.
  return UserPresenceIndicatorDrawer(m_icon->icon().data())
      .createImage(std::min(size.width(), size.height()), dpiInfo.devicePixelRatio());
}

#include "view_util/moc_UserPresenceIndicator.cpp"
