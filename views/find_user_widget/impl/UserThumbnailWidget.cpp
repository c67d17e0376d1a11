#include "views/find_user_widget/impl/UserThumbnailWidget.h"

#include <QPainter>
#include <QtMath>

#include "look/DpiInfo.h"
#include "model_types/User.h"
#include "view_util/PlaceholderDrawer.h"
#include "view_util/ViewUtil.h"
#include "view_util/ViewUtilResources.h"
#include "views/find_user_widget/impl/UserSearchCache.h"

namespace find_user_widget_impl {

UserThumbnailWidget::UserThumbnailWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  setFixedSize(DpiInfo(this).dipToLogical(QSize(SideInDip, SideInDip)));
  connect(UserSearchCache::instance(m_viewContext), &UserSearchCache::usersUpdated, this,
          &UserThumbnailWidget::onUsersUpdated);
}

void UserThumbnailWidget::onUsersUpdated(const QList<qint64>& userIds) {
  if (userIds.contains(m_userId)) update();
}

void UserThumbnailWidget::paintEvent(QPaintEvent*) {
  UserSearchCache* cache = UserSearchCache::instance(m_viewContext);
  const User user = cache->findUserByUserId(m_userId);
  const QImage thumbnail = cache->findUserThumbnailByUserId(m_userId);
  const qreal ratio = devicePixelRatioF();
  const QSize imageSize(qRound(width() * ratio), qRound(height() * ratio));
  QImage image = PlaceholderDrawer::draw(thumbnail.isNull() ? user.displayName() : QString(), imageSize, thumbnail);
  image.setDevicePixelRatio(ratio);

  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image);
  const DpiInfo dpiInfo(this);
  if (user.isAdmin()) {
    const QImage tag = ViewUtil::drawIconTag(TagSizeInDip, ViewUtilResources::global().adminTagIcon, dpiInfo);
    painter.drawImage(QPoint(width() - qRound(tag.width() / tag.devicePixelRatio()), 0), tag);
  }
  if (user.status() != UserStatus::Active) {
    const QImage tag =
        ViewUtil::drawIconTag(TagSizeInDip, ViewUtilResources::global().userStatusIcon(user.status()), dpiInfo);
    painter.drawImage(QPoint(width() - qRound(tag.width() / tag.devicePixelRatio()),
                             height() - qRound(tag.height() / tag.devicePixelRatio())),
                      tag);
  }
}

}  // namespace find_user_widget_impl

#include "views/find_user_widget/impl/moc_UserThumbnailWidget.cpp"
