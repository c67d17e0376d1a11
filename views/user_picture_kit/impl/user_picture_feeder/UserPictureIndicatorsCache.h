#pragma once
// Pre-drawn strips of the small marks on decorated pictures, one per icon family, size and ratio,
// shared by the drawing tasks of every profile: a picture copies its marks out of a strip instead
// of drawing them. Nothing expires; a user's ping graphs go when the model's ping times change.
#include <QHashFunctions>
#include <QSize>

#include "views/user_picture_kit/impl/user_picture_feeder/ThreadSafeImageCache.h"

namespace user_picture_feeder_impl {

struct SquareIndicatorCacheKey {
  // Logical pixels.
  int size = 0;
  double devicePixelRatio = 1;

  friend bool operator==(const SquareIndicatorCacheKey& a, const SquareIndicatorCacheKey& b) {
    return a.size == b.size && a.devicePixelRatio == b.devicePixelRatio;
  }
};

inline size_t qHash(const SquareIndicatorCacheKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.size, key.devicePixelRatio);
}

struct PingScoresIndicatorCacheKey {
  // Logical pixels.
  QSize size;
  double devicePixelRatio = 1;
  qint64 userId = 0;

  friend bool operator==(const PingScoresIndicatorCacheKey& a, const PingScoresIndicatorCacheKey& b) {
    return a.size == b.size && a.devicePixelRatio == b.devicePixelRatio && a.userId == b.userId;
  }
};

inline size_t qHash(const PingScoresIndicatorCacheKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.size.width(), key.size.height(), key.devicePixelRatio, key.userId);
}

class UserPictureIndicatorsCache {
 public:
  static UserPictureIndicatorsCache* global();

  // 4 columns (receive audio, stream audio, receive camera, stream camera) by 2 rows (coloured,
  // dark).
  ThreadSafeImageCache<SquareIndicatorCacheKey> intercomStrips;
  // One icon per value of UserStatus::all().
  ThreadSafeImageCache<SquareIndicatorCacheKey> userStatusStrips;
  // One icon per value of PresenceStatus::all().
  ThreadSafeImageCache<SquareIndicatorCacheKey> presenceStrips;
  // Administrator badge, moderator badge.
  ThreadSafeImageCache<SquareIndicatorCacheKey> roleStrips;
  ThreadSafeImageCache<PingScoresIndicatorCacheKey> pingScoresImages;

  // Under the write lock; whatever the size or ratio.
  void removePingScoresImagesOfUser(qint64 userId);
};

}  // namespace user_picture_feeder_impl
