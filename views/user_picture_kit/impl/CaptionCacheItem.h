#pragma once
// One rendered caption and when it was last asked for.
#include <QImage>

#include "views/user_picture_kit/CaptionCache.h"

namespace user_picture_kit_impl {

class CaptionCacheItem {
 public:
  // Renders the caption of the key's text at the key's size.
  explicit CaptionCacheItem(const CaptionCacheKey& key);

  void touch();

  const CaptionCacheKey& key() const { return m_key; }
  const QImage& caption() const { return m_caption; }
  // UTC milliseconds.
  qint64 lastUsed() const { return m_lastUsed; }

 private:
  CaptionCacheKey m_key;
  QImage m_caption;
  // Monotonic milliseconds: how long a caption has gone unread is time that passed.
  qint64 m_lastUsed;
};

}  // namespace user_picture_kit_impl
