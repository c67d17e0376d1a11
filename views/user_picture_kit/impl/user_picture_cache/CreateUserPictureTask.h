#pragma once
// Builds one plain picture on a pool thread from copies taken on the GUI thread (the user's picture
// already decoded, once for every size it is asked at); the worker never touches the engine.
// done() carries values, so that an emission queued to a receiver that is gone by the time it
// would run leaves nothing behind.
#include <QImage>
#include <QObject>
#include <QRunnable>

#include "model_types/User.h"
#include "views/user_picture_kit/impl/user_picture_cache/UserPictureCacheKey.h"

namespace user_picture_cache_impl {

class CreateUserPictureTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  // decoded: the user's picture, null when there is none or it was refused.
  CreateUserPictureTask(const UserPictureCacheKey& key, const User& user, const QImage& decoded);

  void run() override;
  void runMonitored();
  // The decoded picture stretched to the key's pixel size (the placeholder when there is none),
  // rounded and outlined, with the key's ratio.
  QImage createUserPicture() const;

 signals:
  void done(const user_picture_cache_impl::UserPictureCacheKey& key, const QImage& picture);

 private:
  UserPictureCacheKey m_key;
  User m_user;
  QImage m_decoded;
};

}  // namespace user_picture_cache_impl
