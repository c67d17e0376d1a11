#pragma once
#include <QImage>
#include <QtGlobal>

#include "core/time/MonotonicClock.h"

namespace attachment_thumbnail_cache_impl {

// The cached thumbnail of one key and where fetching it stands.
class AttachmentThumbnailCacheItem {
 public:
  enum FetchingState : qint32 {
    Initial = 0,
    InProgress = 1,
    Completed = 2,
    Failed = 3,
  };

  // What one item counts besides its image when the cache weighs itself.
  static constexpr qint64 OverheadBytes = 72;

  AttachmentThumbnailCacheItem() = default;
  explicit AttachmentThumbnailCacheItem(qint64 attachmentId)
      : m_attachmentId(attachmentId), m_lastTouchedUtcMillis(MonotonicClock::nowMillis()) {}

  qint64 attachmentId() const { return m_attachmentId; }
  const QImage& attachmentThumbnailImage() const { return m_attachmentThumbnailImage; }
  FetchingState fetchingState() const { return m_fetchingState; }
  qint64 lastTouchedUtcMillis() const { return m_lastTouchedUtcMillis; }

  void setAttachmentThumbnailImage(const QImage& image) { m_attachmentThumbnailImage = image; }
  void setFetchingState(FetchingState state) { m_fetchingState = state; }
  void touch() { m_lastTouchedUtcMillis = MonotonicClock::nowMillis(); }
  qint64 sizeInBytes() const { return m_attachmentThumbnailImage.sizeInBytes() + OverheadBytes; }

 private:
  qint64 m_attachmentId = -1;
  QImage m_attachmentThumbnailImage;
  FetchingState m_fetchingState = Initial;
  // On the monotonic clock, whatever the name says: how long an item has gone untouched is time
  // that passed, which a change of the wall clock must not alter.
  qint64 m_lastTouchedUtcMillis = 0;
};

}  // namespace attachment_thumbnail_cache_impl
