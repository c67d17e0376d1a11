#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureIndicatorsCache.h"

namespace user_picture_feeder_impl {

// The instance is built on the first call; the language guarantees that tasks calling at the same
// moment still get a single one.
UserPictureIndicatorsCache* UserPictureIndicatorsCache::global() {
  static UserPictureIndicatorsCache instance;
  return &instance;
}

void UserPictureIndicatorsCache::removePingScoresImagesOfUser(qint64 userId) {
  pingScoresImages.removeIf([userId](const PingScoresIndicatorCacheKey& key) { return key.userId == userId; });
}

}  // namespace user_picture_feeder_impl
