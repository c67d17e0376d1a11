#pragma once
// Builds one plain picture on a pool thread from copies taken on the GUI thread; the worker never
// touches the engine. done() carries values, so that an emission queued to a receiver that is gone
// by the time it would run leaves nothing behind.
#include <QImage>
#include <QObject>
#include <QRunnable>

#include "model_types/User.h"
#include "model_types/UserPicture.h"
#include "views/user_picture_kit/impl/user_picture_cache/UserPictureCacheKey.h"

namespace user_picture_cache_impl {

class CreateUserPictureTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  CreateUserPictureTask(const UserPictureCacheKey& key, const User& user, const UserPicture& userPicture);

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
  UserPicture m_userPicture;
};

}  // namespace user_picture_cache_impl
