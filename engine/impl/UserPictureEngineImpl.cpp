#include "engine/impl/UserPictureEngineImpl.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>

#include "core/safe_picture/SafePicture.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "storage/Storage.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"

namespace engine_impl {

UserPictureEngineImpl::UserPictureEngineImpl(Storage* storage, Engine* engine)
    : UserPictureEngine(engine), m_storage(storage), m_engine(engine) {}

bool UserPictureEngineImpl::isUserStored(qint64 userId) const {
  return !m_storage->userDao()->findUserByUserId(userId).isNull();
}

void UserPictureEngineImpl::createOrUpdateUserPicture(qint64 userId, const QByteArray& imageData,
                                                      const UserPictureProperties& properties) {
  m_thumbnailByUserId.remove(userId);
  if (!isUserStored(userId)) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  const qint64 now = UtcClock::nowMillis();
  const UserPicture stored = m_storage->userPictureDao()->findUserPictureByUserId(userId);
  const qint64 createdUtcMillis = stored.isNull() ? now : stored.createdUtcMillis();
  createOrUpdateUserPicture(UserPicture(userId, imageData, properties, createdUtcMillis, now));
}

void UserPictureEngineImpl::createOrUpdateUserPicture(const UserPicture& userPicture) {
  const qint64 userId = userPicture.userId();
  m_thumbnailByUserId.remove(userId);
  if (!isUserStored(userId)) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  m_storage->userPictureDao()->insertOrReplaceUserPicture(userPicture);
  emit engineEvent(UserPictureChangedEngineEvent(userId));
}

void UserPictureEngineImpl::deleteUserPictureByUserId(qint64 userId) {
  m_thumbnailByUserId.remove(userId);
  m_storage->userPictureDao()->deleteUserPictureByUserId(userId);
  emit engineEvent(UserPictureDeletedEngineEvent(userId));
}

UserPicture UserPictureEngineImpl::findUserPictureByUserId(qint64 userId) const {
  return m_storage->userPictureDao()->findUserPictureByUserId(userId);
}

QByteArray UserPictureEngineImpl::findUserThumbnailByUserId(qint64 userId) const {
  const auto cached = m_thumbnailByUserId.constFind(userId);
  if (cached != m_thumbnailByUserId.constEnd())
    return cached.value();
  // Nothing is remembered for an unknown user, so the picture counts once the user arrives.
  if (m_engine->userEngine()->findUserByUserId(userId).isNull())
    return QByteArray();
  const UserPicture picture = findUserPictureByUserId(userId);
  QByteArray thumbnail;
  if (!picture.isNull()) {
    const QImage image = SafePicture::fromData(picture.imageData()).read();
    if (!image.isNull()) {
      const QImage scaled =
          image.scaled(kThumbnailSide, kThumbnailSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      QBuffer buffer(&thumbnail);
      buffer.open(QIODevice::WriteOnly);
      scaled.save(&buffer, "JPEG");
    }
  }
  m_thumbnailByUserId.insert(userId, thumbnail);
  return thumbnail;
}

QByteArray UserPictureEngineImpl::usersPicturesChecksumByUsersIds(const FlatSet<qint64>& userIds) const {
  return m_storage->userPictureDao()->usersPicturesChecksumByUsersIds(userIds);
}

qint64 UserPictureEngineImpl::userPictureLastModifiedUtcMillisByUserId(qint64 userId) const {
  return m_storage->userPictureDao()->userPictureLastModifiedUtcMillisByUserId(userId);
}

qint64 UserPictureEngineImpl::userPictureCount() const { return m_storage->userPictureDao()->userPictureCount(); }

}  // namespace engine_impl

#include "engine/impl/moc_UserPictureEngineImpl.cpp"
