#include "views/user_picture_kit/impl/user_picture_cache/CreateUserPictureTask.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "look/ImageUtil.h"
#include "views/user_picture_kit/impl/UserPicturePlaceholderDrawer.h"

namespace user_picture_cache_impl {

namespace {

int roundedPixels(double logical) { return int(std::lround(logical)); }

}  // namespace

CreateUserPictureTask::CreateUserPictureTask(const UserPictureCacheKey& key, const User& user, const QImage& decoded)
    : m_key(key), m_user(user), m_decoded(decoded) {
  setAutoDelete(true);
}

void CreateUserPictureTask::run() {
  ExecutionMonitor::execute([this] { runMonitored(); });
}

void CreateUserPictureTask::runMonitored() {
  emit done(m_key, createUserPicture());
}

QImage CreateUserPictureTask::createUserPicture() const {
  const double ratio = m_key.devicePixelRatio();
  const QSize pixelSize(roundedPixels(m_key.size().width() * ratio), roundedPixels(m_key.size().height() * ratio));
  if (pixelSize.isEmpty()) return QImage();
  QImage image = m_decoded;
  if (image.isNull()) image = user_picture_kit_impl::UserPicturePlaceholderDrawer::draw(m_user.displayName(), pixelSize);
  image = image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double radius =
      std::min(m_key.cornerRadius(), double(std::min(m_key.size().width(), m_key.size().height()))) * ratio;
  if (radius > 0) image = ImageUtil::roundedImage(image, radius);
  if (m_key.outlineColor().isValid()) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
      image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_key.outlineColor(), 1));
    painter.setBrush(Qt::NoBrush);
    const double r = std::max(radius, 0.0);
    painter.drawRoundedRect(QRectF(0, 0, image.width(), image.height()), r, r, Qt::AbsoluteSize);
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace user_picture_cache_impl

#include "views/user_picture_kit/impl/user_picture_cache/moc_CreateUserPictureTask.cpp"
