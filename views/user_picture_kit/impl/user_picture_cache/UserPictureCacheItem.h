#pragma once
// One finished picture of the cache and when it was last asked for.
#include <QImage>

namespace user_picture_cache_impl {

struct UserPictureCacheItem {
  qint64 userId = 0;
  QImage picture;
  // UTC milliseconds.
  // Monotonic milliseconds: how long a picture has gone unread is time that passed.
  qint64 lastUsed = 0;
};

}  // namespace user_picture_cache_impl
