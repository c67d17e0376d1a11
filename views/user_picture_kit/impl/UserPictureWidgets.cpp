#include <QDebug>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "model_types/Room.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/CaptionCache.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "views/user_picture_kit/UserPictureFeeder.h"
#include "views/user_picture_kit/UserPictureWidget.h"

// --- StaticUserPictureWidget ---

StaticUserPictureWidget::StaticUserPictureWidget(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_userId(userId), m_viewContext(viewContext) {
  setMinimumSize(16, 16);
  // A list of colleagues holds one of these per row: each hears of its own user alone.
  UserPictureCache::instance(viewContext)->callOnUserPictureChanged(userId, this, [this] { update(); });
}

void StaticUserPictureWidget::setImageMargins(const QMargins& margins) {
  if (margins == m_imageMargins) return;
  m_imageMargins = margins;
  update();
}

void StaticUserPictureWidget::paintEvent(QPaintEvent*) {
  const QSize pictureSize(width() - m_imageMargins.left() - m_imageMargins.right(),
                          height() - m_imageMargins.top() - m_imageMargins.bottom());
  const QImage picture = UserPictureCache::instance(m_viewContext)
                             ->userPicture(m_userId, pictureSize, std::min(width(), height()), devicePixelRatioF(),
                                           QColor());
  QPainter painter(this);
  painter.drawImage(QPoint(m_imageMargins.left(), m_imageMargins.top()), picture);
}

// --- UserPictureWidget ---

UserPictureWidget::UserPictureWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_userId(userId),
      m_roomId(roomId),
      m_viewContext(viewContext),
      m_feeder(UserPictureFeeder::createImpl(userId, roomId, viewContext, this, this)) {
  Engine* engine = viewContext->model()->engine();
  if (engine->userEngine()->findUserByUserId(userId).isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  if (roomId != -1 && engine->roomEngine()->findRoomByRoomId(roomId).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  connect(m_feeder, &UserPictureFeeder::userPictureChanged, this, qOverload<>(&QWidget::update));
}

UserPictureOptions UserPictureWidget::userPictureOptions() const { return m_feeder->userPictureOptions(); }

void UserPictureWidget::setUserPictureOptions(const UserPictureOptions& options) {
  m_feeder->setUserPictureOptions(options);
}

void UserPictureWidget::setRoundAvatar(bool round) {
  UserPictureOptions options = m_feeder->userPictureOptions();
  if (round) options.m_cornerRadiusInDip = 32767;
  m_feeder->setUserPictureOptions(options);
}

void UserPictureWidget::paintEvent(QPaintEvent*) {
  const QImage picture = m_feeder->userPicture();
  if (picture.isNull()) return;
  QPainter painter(this);
  const QRect target = contentsRect();
  // A picture drawn for this size and density is copied as it is. Only a picture of another size,
  // until its redrawing comes, is scaled: with smooth scaling on, Qt takes even a one-to-one copy
  // through its transformed path, which blends a picture of 96 rows or more on its thread pool.
  if (picture.devicePixelRatio() == devicePixelRatioF() && picture.deviceIndependentSize() == QSizeF(target.size())) {
    painter.drawImage(target.topLeft(), picture);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(target), picture, QRectF(picture.rect()));
}

// --- OverlappingUserPicturesWidget ---

OverlappingUserPicturesWidget::OverlappingUserPicturesWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_viewContext(viewContext) {
  setMinimumHeight(DpiInfo(this).dipToLogicalY(16));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  connect(UserPictureCache::instance(viewContext), &UserPictureCache::userPictureChanged, this,
          &OverlappingUserPicturesWidget::onUserPictureChanged);
}

void OverlappingUserPicturesWidget::setUserIds(const FlatSet<qint64>& userIds) {
  if (userIds == m_userIds) return;
  m_userIds = userIds;
  updateGeometry();
  update();
}

void OverlappingUserPicturesWidget::setUserPictureSizeInDip(int size) {
  if (size == m_userPictureSizeInDip) return;
  m_userPictureSizeInDip = size;
  updateGeometry();
  update();
}

QSize OverlappingUserPicturesWidget::sizeHint() const {
  const int side = DpiInfo(this).dipToLogicalY(m_userPictureSizeInDip);
  const int count = int(m_userIds.size());
  int width = std::max(count, 1) * side;
  if (count >= 2) width += (count - 1) * (side / 8);
  return QSize(width, side);
}

void OverlappingUserPicturesWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size().height() != event->oldSize().height()) {
    updateGeometry();
    update();
  }
}

void OverlappingUserPicturesWidget::onUserPictureChanged(qint64 userId) {
  if (m_userIds.contains(userId)) update();
}

OverlappingUserPicturesWidget::Layout OverlappingUserPicturesWidget::currentLayout() const {
  Layout layout;
  const int count = int(m_userIds.size());
  if (count == 0 || width() < 1 || height() < 1) return layout;
  const DpiInfo dpi(this);
  const double ratio = devicePixelRatioF();
  const int side = dpi.dipToLogicalY(m_userPictureSizeInDip);
  const int available = std::max(0, width() - side);
  const int minStep = std::max(1, dpi.dipToLogicalX(6));
  const int fitting = available / minStep + 1;
  const int overflow = count - fitting;
  const int hidden = overflow > 0 ? overflow + 1 : 0;
  UserPictureCache* cache = UserPictureCache::instance(m_viewContext);
  // A quarter-opaque thin ring round each picture.
  const QColor outline(0, 0, 0, 64);
  for (int i = 0; i < count - hidden; ++i)
    layout.images.append(cache->userPicture(m_userIds.at(i), QSize(side, side), 0.5 * side, ratio, outline));
  if (overflow > 0) {
    const int pixels = int(std::lround(side * ratio));
    QImage mark = CaptionCache::global()->captionImage(QStringLiteral("+") + QString::number(hidden), QSize(pixels, pixels));
    mark.setDevicePixelRatio(ratio);
    layout.images.append(mark);
  }
  const double step = double(available) / (std::max(int(layout.images.size()), 2) - 1);
  for (int i = 0; i < layout.images.size(); ++i) layout.positions.append(i * step);
  return layout;
}

void OverlappingUserPicturesWidget::paintEvent(QPaintEvent*) {
  const Layout layout = currentLayout();
  if (layout.images.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < layout.images.size(); ++i) painter.drawImage(QPointF(layout.positions.at(i), 0), layout.images.at(i));
}

#include "views/user_picture_kit/moc_OverlappingUserPicturesWidget.cpp"
#include "views/user_picture_kit/moc_StaticUserPictureWidget.cpp"
#include "views/user_picture_kit/moc_UserPictureWidget.cpp"
