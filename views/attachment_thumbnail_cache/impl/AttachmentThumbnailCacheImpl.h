#pragma once
// Items live in memory only. Every 30 s, once they weigh 32 MiB or more, items not asked for in
// 5 minutes go; failed items are forgotten when the user logs in; a new thumbnail on the server or
// a finished download fetches again. Running fetchers end with the cache.
#include <QHash>
#include <QList>
#include <QPointer>

#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheItem.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheItemKey.h"

class EngineEvent;
class GreenTimer;

namespace attachment_thumbnail_cache_impl {

class AttachmentThumbnailFetcher;

class AttachmentThumbnailCacheImpl : public AttachmentThumbnailCache {
  Q_OBJECT

 public:
  static constexpr int ExpiryIntervalMillis = 30000;
  static constexpr qint64 MaxSizeBytes = 32 * 1024 * 1024;
  static constexpr qint64 ItemLifetimeMillis = 300000;

  explicit AttachmentThumbnailCacheImpl(ViewContext* ctx);
  ~AttachmentThumbnailCacheImpl() override;

  QImage attachmentThumbnail(qint64 attachmentId, const DpiInfo& dpiInfo) override;

  // For tests and diagnostics.
  const QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem>& items() const { return m_items; }
  qint64 sizeInBytes() const;
  GreenTimer* expiryTimer() const { return m_expiryTimer; }

 public slots:
  void expireOldItems();

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onLoginStatusChanged();
  void onFetcherSucceeded(const attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey& itemKey,
                          const QImage& thumbnail);
  void onFetcherFailed(const attachment_thumbnail_cache_impl::AttachmentThumbnailCacheItemKey& itemKey);

 private:
  void startFetching(const AttachmentThumbnailCacheItemKey& key);
  void refetchAttachment(qint64 attachmentId);

  ViewContext* m_ctx;
  QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem> m_items;
  GreenTimer* m_expiryTimer;
  QList<QPointer<AttachmentThumbnailFetcher>> m_fetchers;
};

}  // namespace attachment_thumbnail_cache_impl
