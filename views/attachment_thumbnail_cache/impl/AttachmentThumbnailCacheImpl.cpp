#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheImpl.h"

#include <QSet>

#include <algorithm>

#include "core/time/GreenTimer.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model/Model.h"
#include "network/Network.h"
#include "view_util/ViewContext.h"
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailFetcher.h"

AttachmentThumbnailCache* AttachmentThumbnailCache::instance(ViewContext* ctx) {
  return ctx->perContextInstance<AttachmentThumbnailCache>(
      QStringLiteral("AttachmentThumbnailCache"),
      [](ViewContext* context) { return new attachment_thumbnail_cache_impl::AttachmentThumbnailCacheImpl(context); });
}

namespace attachment_thumbnail_cache_impl {

using CacheItemIterator = QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem>::iterator;

AttachmentThumbnailCacheImpl::AttachmentThumbnailCacheImpl(ViewContext* ctx)
    : AttachmentThumbnailCache(ctx), m_ctx(ctx), m_expiryTimer(new GreenTimer(this)) {
  m_expiryTimer->setInterval(ExpiryIntervalMillis);
  connect(m_expiryTimer, &GreenTimer::timeout, this, &AttachmentThumbnailCacheImpl::expireOldItems);
  connect(ctx->model()->engine(), &Engine::engineEvent, this, &AttachmentThumbnailCacheImpl::onEngineEvent);
  connect(ctx->network(), &Network::loginStatusChanged, this, &AttachmentThumbnailCacheImpl::onLoginStatusChanged);
}

AttachmentThumbnailCacheImpl::~AttachmentThumbnailCacheImpl() {
  // The view context goes with the cache: no fetcher may reach for its engine or network later.
  for (const QPointer<AttachmentThumbnailFetcher>& fetcher : std::as_const(m_fetchers))
    delete fetcher.data();
}

QImage AttachmentThumbnailCacheImpl::attachmentThumbnail(qint64 attachmentId, const DpiInfo& dpiInfo) {
  const AttachmentThumbnailCacheItemKey key(attachmentId, dpiInfo);
  auto it = m_items.find(key);
  if (it != m_items.end()) {
    it->touch();
    return it->attachmentThumbnailImage();
  }
  if (m_items.isEmpty())
    m_expiryTimer->start();
  m_items.insert(key, AttachmentThumbnailCacheItem(attachmentId));
  startFetching(key);
  return QImage();
}

qint64 AttachmentThumbnailCacheImpl::sizeInBytes() const {
  qint64 size = 0;
  for (const AttachmentThumbnailCacheItem& item : m_items)
    size += item.sizeInBytes();
  return size;
}

void AttachmentThumbnailCacheImpl::startFetching(const AttachmentThumbnailCacheItemKey& key) {
  auto it = m_items.find(key);
  if (it == m_items.end())
    it = m_items.insert(key, AttachmentThumbnailCacheItem(key.attachmentId()));
  it->touch();
  it->setFetchingState(AttachmentThumbnailCacheItem::InProgress);
  auto* fetcher = new AttachmentThumbnailFetcher(key, m_ctx);
  connect(fetcher, &AttachmentThumbnailFetcher::succeeded, this, &AttachmentThumbnailCacheImpl::onFetcherSucceeded);
  connect(fetcher, &AttachmentThumbnailFetcher::failed, this, &AttachmentThumbnailCacheImpl::onFetcherFailed);
  m_fetchers.removeAll(nullptr);
  m_fetchers.append(fetcher);
  fetcher->startAndDeleteLater();
}

void AttachmentThumbnailCacheImpl::refetchAttachment(qint64 attachmentId) {
  QList<AttachmentThumbnailCacheItemKey> keys;
  for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
    if (it.key().attachmentId() == attachmentId)
      keys.append(it.key());
  }
  for (const AttachmentThumbnailCacheItemKey& key : keys)
    startFetching(key);
}

void AttachmentThumbnailCacheImpl::onFetcherSucceeded(const AttachmentThumbnailCacheItemKey& itemKey,
                                                      const QImage& thumbnail) {
  auto it = m_items.find(itemKey);
  if (it == m_items.end())
    it = m_items.insert(itemKey, AttachmentThumbnailCacheItem(itemKey.attachmentId()));
  else
    it->touch();
  it->setFetchingState(AttachmentThumbnailCacheItem::Completed);
  // A thumbnail made from the downloaded file is wider than the server's; it is never replaced
  // by the narrower one.
  if (thumbnail.width() >= it->attachmentThumbnailImage().width())
    it->setAttachmentThumbnailImage(thumbnail);
  emit changed(itemKey.attachmentId());
}

void AttachmentThumbnailCacheImpl::onFetcherFailed(const AttachmentThumbnailCacheItemKey& itemKey) {
  auto it = m_items.find(itemKey);
  if (it != m_items.end())
    it->setFetchingState(AttachmentThumbnailCacheItem::Failed);
}

void AttachmentThumbnailCacheImpl::expireOldItems() {
  if (sizeInBytes() < MaxSizeBytes)
    return;
  const qint64 now = UtcClock::nowMillis();
  m_items.removeIf([now](const CacheItemIterator& entry) { return entry.value().lastTouchedUtcMillis() + ItemLifetimeMillis < now; });
}

void AttachmentThumbnailCacheImpl::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::AttachmentDeleted: {
      const qint64 attachmentId = static_cast<const AttachmentDeletedEngineEvent&>(event).attachmentId();
      const qsizetype removed =
          m_items.removeIf([attachmentId](const CacheItemIterator& entry) { return entry.key().attachmentId() == attachmentId; });
      if (removed == 0)
        return;
      if (m_items.isEmpty())
        m_expiryTimer->stop();
      emit changed(attachmentId);
      return;
    }
    case EngineEventType::AttachmentUpdated: {
      const auto& updated = static_cast<const AttachmentUpdatedEngineEvent&>(event);
      const Attachment& attachment = updated.attachment();
      const Attachment& old = updated.oldAttachment();
      const bool thumbnailFlagChanged = attachment.properties().hasThumbnail() != old.properties().hasThumbnail();
      const bool becameReady = attachment.attachmentState() != old.attachmentState() &&
                               attachment.attachmentState() == AttachmentState::ReadyForDownloadFromServerToClient;
      if (thumbnailFlagChanged || becameReady)
        refetchAttachment(attachment.attachmentId());
      return;
    }
    case EngineEventType::AttachmentDownloadTaskUpdated: {
      const AttachmentDownloadTask& task =
          static_cast<const AttachmentDownloadTaskUpdatedEngineEvent&>(event).attachmentDownloadTask();
      if (task.state() == AttachmentDownloadTaskState::Completed)
        refetchAttachment(task.attachmentId());
      return;
    }
    default: return;
  }
}

void AttachmentThumbnailCacheImpl::onLoginStatusChanged() {
  if (!m_ctx->network()->isLoggedIn())
    return;
  QSet<qint64> failedIds;
  m_items.removeIf([&failedIds](const CacheItemIterator& entry) {
    if (entry.value().fetchingState() != AttachmentThumbnailCacheItem::Failed)
      return false;
    failedIds.insert(entry.key().attachmentId());
    return true;
  });
  if (m_items.isEmpty())
    m_expiryTimer->stop();
  QList<qint64> ids(failedIds.cbegin(), failedIds.cend());
  std::sort(ids.begin(), ids.end());
  for (qint64 id : ids)
    emit changed(id);
}

}  // namespace attachment_thumbnail_cache_impl

#include "views/attachment_thumbnail_cache/moc_AttachmentThumbnailCache.cpp"
#include "views/attachment_thumbnail_cache/impl/moc_AttachmentThumbnailCacheImpl.cpp"
