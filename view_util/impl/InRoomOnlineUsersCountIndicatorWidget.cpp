#include "view_util/InRoomOnlineUsersCountIndicatorWidget.h"

#include "look/DpiInfo.h"
#include "look/TagDrawer.h"
#include "model/InRoomOnlineUsersWatcher.h"

namespace {

const QColor kOnlineUsersTagColor(0x4FA500u);

}  // namespace

InRoomOnlineUsersCountIndicatorWidget::InRoomOnlineUsersCountIndicatorWidget(qint64 roomId, Model* model,
                                                                             QWidget* parent)
    : AbstractIndicatorWidget(parent), m_watcher(InRoomOnlineUsersWatcher::instance(roomId, model)) {
  connect(m_watcher, &InRoomOnlineUsersWatcher::changed, this, [this] { refresh(); });
  setFixedHeight(DpiInfo(this).dipToLogicalY(22));
}

QImage InRoomOnlineUsersCountIndicatorWidget::drawImage() {
  const qsizetype count = m_watcher->onlineUserIds().size();
  if (count == 0)
    return QImage();
  const double ratio = devicePixelRatioF();
  const int height = int(ratio * this->height());
  TagDrawer tag;
  tag.setHeight(height);
  tag.bgColor = kOnlineUsersTagColor;
  tag.setText(QString::number(count));
  tag.setStrokeSize(qRound(height / 18.0));
  tag.setShadowSize(qRound(height / 12.0));
  QImage image = tag.toImage();
  image.setDevicePixelRatio(ratio);
  setFixedWidth(qRound(image.width() / ratio));
  return image;
}
