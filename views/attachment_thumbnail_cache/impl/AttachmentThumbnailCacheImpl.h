#pragma once
// Items live in memory only. Every 30 s, once they weigh 32 MiB or more, items not asked for in
// 5 minutes go; failed items are forgotten when the user logs in; a new thumbnail on the server or
// a finished download fetches again. Running fetchers end with the cache.
//
// A cache that ends leaves the thumbnails it has to the next view context of its profile and
// database (the window built anew for another display language makes one), which shows them at
// once instead of decoding every picture again, one after the other, with a plain file's panel in
// each picture's place meanwhile. Each such thumbnail is shown and fetched again when it is first
// asked for, in case the attachment changed while no cache listened; what the fetch brings is
// taken as from any fetch again. What no cache takes goes after 5 minutes, or with the profile.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include "views/attachment_thumbnail_cache/AttachmentThumbnailCache.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheItem.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheItemKey.h"

class EngineEvent;
class GreenTimer;
class Profile;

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
  void takeOverFromTheLastCache();
  void handOverToTheNextCache() const;

  ViewContext* m_ctx;
  QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem> m_items;
  GreenTimer* m_expiryTimer;
  QList<QPointer<AttachmentThumbnailFetcher>> m_fetchers;
  // Known when the cache ends, after the view context's model has gone.
  QPointer<Profile> m_profile;
  QString m_databaseFilePathName;
  // Taken over from the last cache and not asked for here yet.
  QSet<AttachmentThumbnailCacheItemKey> m_takenOver;
};

}  // namespace attachment_thumbnail_cache_impl
