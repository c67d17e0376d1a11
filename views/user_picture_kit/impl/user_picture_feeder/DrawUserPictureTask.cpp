#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTask.h"

#include <QDebug>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "look/ImageUtil.h"
#include "view_util/AdminRoleIndicatorDrawer.h"
#include "view_util/ModeratorRoleIndicatorDrawer.h"
#include "view_util/PingScoresIndicatorDrawer.h"
#include "view_util/UserIntercomSummaryDrawer.h"
#include "view_util/UserPresenceIndicatorDrawer.h"
#include "views/user_picture_kit/CaptionCache.h"
#include "views/user_picture_kit/UserPictureDecoder.h"
#include "views/user_picture_kit/impl/UserPicturePlaceholderDrawer.h"
#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureIndicatorsCache.h"

namespace user_picture_feeder_impl {

namespace {

int roundAway(double value) { return int(std::lround(value)); }

// A transparent strip of the pixel size with the ratio set.
QImage emptyStrip(const QSize& pixelSize, double ratio) {
  QImage strip(pixelSize, QImage::Format_ARGB32_Premultiplied);
  strip.fill(0);
  strip.setDevicePixelRatio(ratio);
  return strip;
}

template <typename Key, typename Draw>
QImage getOrCreateStrip(ThreadSafeImageCache<Key>& table, const Key& key, Draw draw) {
  QImage strip;
  if (table.getImage(key, &strip)) return strip;
  strip = draw();
  table.insertImage(key, strip);
  return strip;
}

// Copies the square of column and row of the strip (side in pixels) to the logical position.
void drawStripCell(QPainter* painter, const QImage& strip, int column, int row, int pixelSide, const QPointF& at) {
  const double ratio = strip.devicePixelRatio();
  painter->drawImage(QRectF(at, QSizeF(pixelSide / ratio, pixelSide / ratio)), strip,
                     QRectF(column * pixelSide, row * pixelSide, pixelSide, pixelSide));
}

}  // namespace

// --- Registry ---

DrawUserPictureTaskRegistry* DrawUserPictureTaskRegistry::global() {
  static DrawUserPictureTaskRegistry instance;
  return &instance;
}

void DrawUserPictureTaskRegistry::onTaskCreated(DrawUserPictureTask* task) {
  QMutexLocker locker(&m_mutex);
  cancelTasksByFeederId(task->feederId());
  m_tasks.insert(task->feederId(), task);
}

void DrawUserPictureTaskRegistry::cancelTasksByFeederId(qint64 feederId) {
  QMutexLocker locker(&m_mutex);
  const QList<DrawUserPictureTask*> tasks = m_tasks.values(feederId);
  m_tasks.remove(feederId);
  for (DrawUserPictureTask* task : tasks) task->cancel();
}

void DrawUserPictureTaskRegistry::onTaskIsAboutToBeDestroyed(DrawUserPictureTask* task) {
  QMutexLocker locker(&m_mutex);
  m_tasks.remove(task->feederId(), task);
}

void DrawUserPictureTaskRegistry::deliverUnlessCancelled(DrawUserPictureTask* task, const QImage& image) {
  QMutexLocker locker(&m_mutex);
  if (!task->isCancelled()) emit task->done(image);
}

int DrawUserPictureTaskRegistry::taskCount(qint64 feederId) const {
  QMutexLocker locker(&m_mutex);
  return int(m_tasks.count(feederId));
}

// --- Task ---

DrawUserPictureTask::DrawUserPictureTask(qint64 feederId, const QString& displayName, const UserPicture& userPicture,
                                         const DrawUserPictureTaskOptions& options)
    : m_feederId(feederId), m_displayName(displayName), m_userPicture(userPicture), m_options(options) {
  setAutoDelete(true);
  DrawUserPictureTaskRegistry::global()->onTaskCreated(this);
}

DrawUserPictureTask::DrawUserPictureTask(qint64 feederId, const QString& displayName, const QImage& sourceImage,
                                         const DrawUserPictureTaskOptions& options)
    : m_feederId(feederId), m_displayName(displayName), m_sourceImage(sourceImage), m_options(options) {
  setAutoDelete(true);
  DrawUserPictureTaskRegistry::global()->onTaskCreated(this);
}

DrawUserPictureTask::~DrawUserPictureTask() { DrawUserPictureTaskRegistry::global()->onTaskIsAboutToBeDestroyed(this); }

void DrawUserPictureTask::run() {
  if (isCancelled()) return;
  ExecutionMonitor::execute([this] { runMonitored(); });
}

void DrawUserPictureTask::runMonitored() {
  const QImage image = createImage();
  // Tasks of one feeder run side by side on the pool and may end in any order; a state that came
  // while this one drew is newer and must not be overwritten by it.
  DrawUserPictureTaskRegistry::global()->deliverUnlessCancelled(this, image);
}

QImage DrawUserPictureTask::createImage() const {
  const DpiInfo& dpi = m_options.m_dpiInfo;
  const double ratio = dpi.devicePixelRatio();
  const UserPictureOptions& options = m_options.m_userPictureOptions;
  const int padding = dpi.dipToLogicalX(options.m_paddingInDip);
  const QSize avatarSize(m_options.m_size.width() - 2 * padding, m_options.m_size.height() - 2 * padding);
  if (avatarSize.width() <= 0 || avatarSize.height() <= 0) return QImage();
  QImage image = createAvatarImage(avatarSize);
  if (image.isNull()) return QImage();
  if (options.m_cornerRadiusInDip > 0)
    image = ImageUtil::roundedImage(image, dpi.dipToLogicalX(options.m_cornerRadiusInDip) * ratio);
  if (padding > 0) {
    image.setDevicePixelRatio(1);
    image = ImageUtil::addMargins(image, roundAway(padding * ratio));
    image.setDevicePixelRatio(ratio);
  }
  if (image.format() != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
  }
  if (options.m_isUserDisplayNameVisible) addUserName(&image);
  if (options.m_isUserIntercomSummaryVisible) addIntercomStatus(&image);
  if (options.m_isUserPingScoresVisible) addPingScores(&image);
  if (options.m_isUserStatusIndicatorsVisible) addStatusIcons(&image);
  return image;
}

QImage DrawUserPictureTask::createAvatarImage(const QSize& avatarSize) const {
  const double ratio = m_options.m_dpiInfo.devicePixelRatio();
  QImage image = m_sourceImage;
  if (image.isNull() && !m_userPicture.imageData().isEmpty()) {
    // Refused or unreadable bytes count as no picture.
    image = UserPictureDecoder::decode(m_userPicture.imageData());
    if (image.isNull()) qCritical() << "QImage::fromData failed";
  }
  if (image.isNull()) {
    const int side = roundAway(std::min(avatarSize.width(), avatarSize.height()) * ratio);
    image = user_picture_kit_impl::UserPicturePlaceholderDrawer::draw(m_displayName, QSize(side, side));
  }
  image.setDevicePixelRatio(1);
  image = ImageUtil::clippedAndScaledToFit(
      image, QSize(roundAway(avatarSize.width() * ratio), roundAway(avatarSize.height() * ratio)));
  image.setDevicePixelRatio(ratio);
  return image;
}

int DrawUserPictureTask::indicatorSide(const QImage& image) const {
  return std::min(m_options.m_dpiInfo.dipToLogicalX(20), roundAway(image.height() / image.devicePixelRatio() / 5));
}

void DrawUserPictureTask::addUserName(QImage* image) const {
  const double ratio = image->devicePixelRatio();
  const int height = std::min(roundAway(image->height() / 6.0), roundAway(m_options.m_dpiInfo.dipToLogicalX(16) * ratio));
  QImage caption = CaptionCache::global()->captionImage(m_displayName, QSize(image->width(), height));
  if (caption.isNull()) return;
  caption.setDevicePixelRatio(ratio);
  QPainter painter(image);
  painter.drawImage(QPointF(0, std::floor((image->height() - caption.height()) / ratio)), caption);
}

void DrawUserPictureTask::addIntercomStatus(QImage* image) const {
  const double ratio = image->devicePixelRatio();
  const int side = indicatorSide(*image);
  if (side <= 0) return;
  const int pixelSide = roundAway(side * ratio);
  const QImage strip = getOrCreateIntercomIndicatorsImage(side, ratio);
  const int row = m_options.m_userId == m_options.m_myUserId ? 0 : 1;
  const UserIntercomSummary& summary = m_options.m_userIntercomSummary;
  const FlatSet<qint64>* sets[] = {&summary.roomIdsToReceiveAudioFrom(), &summary.roomIdsToStreamAudioTo(),
                                   &summary.roomIdsToReceiveCameraFrom(), &summary.roomIdsToStreamCameraTo()};
  QPainter painter(image);
  int x = 0;
  for (int column = 0; column < 4; ++column) {
    if (!sets[column]->contains(m_options.m_roomId)) continue;
    drawStripCell(&painter, strip, column, row, pixelSide, QPointF(x, 0));
    x += side;
  }
}

void DrawUserPictureTask::addPingScores(QImage* image) const {
  const double ratio = image->devicePixelRatio();
  const int side = indicatorSide(*image);
  const QImage graph = getOrCreatePingScoresImage(QSize(side, side / 2), ratio);
  if (graph.isNull()) return;
  QPainter painter(image);
  painter.drawImage(QPointF(roundAway(image->width() / ratio) - side, 0), graph);
}

void DrawUserPictureTask::addStatusIcons(QImage* image) const {
  const double ratio = image->devicePixelRatio();
  const int side = indicatorSide(*image);
  if (side <= 0) return;
  const int pixelSide = roundAway(side * ratio);
  const int logicalHeight = roundAway(image->height() / ratio);
  int y = logicalHeight - side;
  if (m_options.m_userPictureOptions.m_isUserDisplayNameVisible) y -= roundAway(0.75 * side);
  int x = roundAway(image->width() / ratio) - side;
  QPainter painter(image);
  if (m_options.m_userStatus != UserStatus::Active) {
    const QList<UserStatus>& all = UserStatus::all();
    const int index = int(all.indexOf(m_options.m_userStatus));
    drawStripCell(&painter, getOrCreateUserStatusesImage(side, ratio), index, 0, pixelSide, QPointF(x, y));
  } else {
    const int index = int(PresenceStatus::all().indexOf(m_options.m_presenceStatus));
    drawStripCell(&painter, getOrCreatePresenceStatusesImage(side, ratio), index, 0, pixelSide, QPointF(x, y));
  }
  if (!m_options.m_isAdmin && !m_options.m_isModerator) return;
  const QImage roles = getOrCreateUserRolesImage(side, ratio);
  x -= side;
  if (m_options.m_isModerator) {
    drawStripCell(&painter, roles, 1, 0, pixelSide, QPointF(x, y));
    x -= side;
  }
  if (m_options.m_isAdmin) drawStripCell(&painter, roles, 0, 0, pixelSide, QPointF(x, y));
}

// --- Strips ---

QImage DrawUserPictureTask::getOrCreateIntercomIndicatorsImage(int size, double ratio) {
  return getOrCreateStrip(UserPictureIndicatorsCache::global()->intercomStrips, SquareIndicatorCacheKey{size, ratio}, [&] {
    QImage strip = emptyStrip(QSize(roundAway(4 * size * ratio), roundAway(2 * size * ratio)), ratio);
    const QList<QImage> icons = UserIntercomSummaryDrawer::createAllIcons(size, ratio);
    QPainter painter(&strip);
    for (int i = 0; i < icons.size(); ++i) painter.drawImage(QPointF((i / 2) * size, (i % 2) * size), icons.at(i));
    painter.end();
    return strip;
  });
}

QImage DrawUserPictureTask::getOrCreateUserStatusesImage(int size, double ratio) {
  return getOrCreateStrip(UserPictureIndicatorsCache::global()->userStatusStrips, SquareIndicatorCacheKey{size, ratio}, [&] {
    const QList<UserStatus>& all = UserStatus::all();
    const int side = roundAway(size * ratio);
    QImage strip = emptyStrip(QSize(side * int(all.size()), side), ratio);
    QPainter painter(&strip);
    for (int i = 0; i < all.size(); ++i)
      painter.drawImage(QPointF(i * size, 0), UserPresenceIndicatorDrawer::createImage(all.at(i), size, ratio));
    painter.end();
    return strip;
  });
}

QImage DrawUserPictureTask::getOrCreatePresenceStatusesImage(int size, double ratio) {
  return getOrCreateStrip(UserPictureIndicatorsCache::global()->presenceStrips, SquareIndicatorCacheKey{size, ratio}, [&] {
    const FlatSet<PresenceStatus>& all = PresenceStatus::all();
    const int side = roundAway(size * ratio);
    QImage strip = emptyStrip(QSize(side * int(all.size()), side), ratio);
    QPainter painter(&strip);
    for (int i = 0; i < all.size(); ++i)
      painter.drawImage(QPointF(i * size, 0), UserPresenceIndicatorDrawer::createImage(all.at(i), size, ratio));
    painter.end();
    return strip;
  });
}

QImage DrawUserPictureTask::getOrCreateUserRolesImage(int size, double ratio) {
  return getOrCreateStrip(UserPictureIndicatorsCache::global()->roleStrips, SquareIndicatorCacheKey{size, ratio}, [&] {
    const int side = roundAway(size * ratio);
    QImage strip = emptyStrip(QSize(2 * side, side), ratio);
    QPainter painter(&strip);
    painter.drawImage(QPointF(0, 0), AdminRoleIndicatorDrawer().createImage(size, ratio));
    painter.drawImage(QPointF(size, 0), ModeratorRoleIndicatorDrawer().createImage(size, ratio));
    painter.end();
    return strip;
  });
}

QImage DrawUserPictureTask::getOrCreatePingScoresImage(const QSize& size, double ratio) const {
  return getOrCreateStrip(UserPictureIndicatorsCache::global()->pingScoresImages,
                          PingScoresIndicatorCacheKey{size, ratio, m_options.m_userId},
                          [&] { return PingScoresIndicatorDrawer(m_options.m_pingTimes).createImage(size, ratio); });
}

}  // namespace user_picture_feeder_impl

#include "views/user_picture_kit/impl/user_picture_feeder/moc_DrawUserPictureTask.cpp"
