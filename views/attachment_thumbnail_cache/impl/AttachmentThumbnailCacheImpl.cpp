/*
 * Answers paint requests from a hash of items and fills it in the background: a miss inserts an
 * empty item and starts a fetcher, whose result is stored there and announced by changed(). Engine
 * events and a new login refetch or remove items, and a timer drops old ones once the total size
 * reaches a limit. An ending cache leaves its pictures with the profile, where the next cache for
 * the same database picks them up, shows them at once and fetches each again on first use.
 */
#include "views/attachment_thumbnail_cache/impl/AttachmentThumbnailCacheImpl.h"

#include <QSet>

#include <algorithm>

#include "config/Profile.h"
#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"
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

namespace {

// The thumbnails an ended cache left to the next one of its profile: a child of the profile.
class AttachmentThumbnailHandover : public QObject {
 public:
  static constexpr const char* ObjectName = "AttachmentThumbnailHandover";

  AttachmentThumbnailHandover(const QString& databaseFilePathName,
                              const QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem>& items,
                              Profile* profile)
      : QObject(profile), m_databaseFilePathName(databaseFilePathName), m_items(items) {
    setObjectName(QString::fromLatin1(ObjectName));
  }

  // The class has no Q_OBJECT macro, so findChild() cannot search for it by type. It is found by
  // its object name instead, and the cast gives null when there is none or when the name belongs
  // to another kind of object.
  static AttachmentThumbnailHandover* of(Profile* profile) {
    return dynamic_cast<AttachmentThumbnailHandover*>(
        profile->findChild<QObject*>(QString::fromLatin1(ObjectName), Qt::FindDirectChildrenOnly));
  }

  const QString& databaseFilePathName() const { return m_databaseFilePathName; }
  const QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem>& items() const { return m_items; }

 private:
  QString m_databaseFilePathName;
  QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem> m_items;
};

}  // namespace

AttachmentThumbnailCacheImpl::AttachmentThumbnailCacheImpl(ViewContext* ctx)
    : AttachmentThumbnailCache(ctx),
      m_ctx(ctx),
      m_expiryTimer(new GreenTimer(this)),
      m_profile(ctx->profile()),
      m_databaseFilePathName(ctx->model()->engine()->databaseFilePathName()) {
  m_expiryTimer->setInterval(ExpiryIntervalMillis);
  connect(m_expiryTimer, &GreenTimer::timeout, this, &AttachmentThumbnailCacheImpl::expireOldItems);
  connect(ctx->model()->engine(), &Engine::engineEvent, this, &AttachmentThumbnailCacheImpl::onEngineEvent);
  connect(ctx->network(), &Network::loginStatusChanged, this, &AttachmentThumbnailCacheImpl::onLoginStatusChanged);
  // Has to come last: it reads the profile and the database path and may start the timer set up
  // above.
  takeOverFromTheLastCache();
}

AttachmentThumbnailCacheImpl::~AttachmentThumbnailCacheImpl() {
  // The view context goes with the cache: no fetcher may reach for its engine or network later.
  for (const QPointer<AttachmentThumbnailFetcher>& fetcher : std::as_const(m_fetchers))
    delete fetcher.data();
  // Relies on the profile and path stored by the constructor, so the engine is not asked again at
  // this point.
  handOverToTheNextCache();
}

void AttachmentThumbnailCacheImpl::takeOverFromTheLastCache() {
  if (!m_profile) return;
  AttachmentThumbnailHandover* handover = AttachmentThumbnailHandover::of(m_profile);
  if (!handover) return;
  // Attachment ids mean something only within their database, so pictures from another one are not
  // taken. The handover is deleted below in either case and serves one cache at most.
  if (handover->databaseFilePathName() == m_databaseFilePathName) {
    m_items = handover->items();
    // Marks every picture as unconfirmed; the first request for it then starts a fetch.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) m_takenOver.insert(it.key());
    if (!m_items.isEmpty()) m_expiryTimer->start();
  }
  delete handover;
}

void AttachmentThumbnailCacheImpl::handOverToTheNextCache() const {
  if (!m_profile || m_databaseFilePathName.isEmpty()) return;
  // Removes an earlier handover even if nothing follows it, so the profile holds at most one and
  // of() cannot find a stale one.
  delete AttachmentThumbnailHandover::of(m_profile);
  // Only what this cache would still keep; a fetch in progress ends with the cache.
  const qint64 now = MonotonicClock::nowMillis();
  QHash<AttachmentThumbnailCacheItemKey, AttachmentThumbnailCacheItem> kept;
  for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
    const AttachmentThumbnailCacheItem& item = it.value();
    // Items without a picture, whether still loading or failed, are left out and start anew in the
    // next cache. An item exactly ItemLifetimeMillis old is still kept, the same limit as in
    // expireOldItems().
    if (!item.attachmentThumbnailImage().isNull() && item.lastTouchedUtcMillis() + ItemLifetimeMillis >= now)
      kept.insert(it.key(), item);
  }
  if (kept.isEmpty()) return;
  auto* handover = new AttachmentThumbnailHandover(m_databaseFilePathName, kept, m_profile);
  // If no cache comes to collect the pictures, they are released after one lifetime.
  GreenTimer::singleShot(int(ItemLifetimeMillis), handover, [handover] { handover->deleteLater(); });
}

// Called while painting, so it never waits: it returns what is held now, which is null for an item
// still loading or failed. Asking also touches the item and so protects it from expiry.
QImage AttachmentThumbnailCacheImpl::attachmentThumbnail(qint64 attachmentId, const DpiInfo& dpiInfo) {
  const AttachmentThumbnailCacheItemKey key(attachmentId, dpiInfo);
  auto it = m_items.find(key);
  if (it != m_items.end()) {
    it->touch();
    const QImage image = it->attachmentThumbnailImage();
    // The attachment may have changed while no cache listened: the fetch confirms or replaces it.
    if (m_takenOver.contains(key)) startFetching(key);
    return image;
  }
  // Tested before the insertion, as the first item is what starts the expiry timer.
  if (m_items.isEmpty())
    m_expiryTimer->start();
  // The empty item goes in before the fetch. Further paints with the same key find it and return
  // null without starting a second fetcher.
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

// Starts one fetch for a key and leaves a picture already held in place, so views keep showing it
// until the result arrives. The key loses its taken-over mark first, which limits that confirming
// fetch to one.
void AttachmentThumbnailCacheImpl::startFetching(const AttachmentThumbnailCacheItemKey& key) {
  m_takenOver.remove(key);
  auto it = m_items.find(key);
  if (it == m_items.end())
    it = m_items.insert(key, AttachmentThumbnailCacheItem(key.attachmentId()));
  it->touch();
  it->setFetchingState(AttachmentThumbnailCacheItem::InProgress);
  auto* fetcher = new AttachmentThumbnailFetcher(key, m_ctx);
  connect(fetcher, &AttachmentThumbnailFetcher::succeeded, this, &AttachmentThumbnailCacheImpl::onFetcherSucceeded);
  connect(fetcher, &AttachmentThumbnailFetcher::failed, this, &AttachmentThumbnailCacheImpl::onFetcherFailed);
  // Finished fetchers delete themselves and leave null QPointers behind; clearing them here keeps
  // the list from growing.
  m_fetchers.removeAll(nullptr);
  // Listed and connected before it starts, so a fetcher that finishes at once still reports its
  // result.
  m_fetchers.append(fetcher);
  fetcher->startAndDeleteLater();
}

// Renews every resolution held for the attachment, and does nothing if there is none. The keys are
// collected first because startFetching() may insert into m_items, which would invalidate a
// running iterator.
void AttachmentThumbnailCacheImpl::refetchAttachment(qint64 attachmentId) {
  QList<AttachmentThumbnailCacheItemKey> keys;
  for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
    if (it.key().attachmentId() == attachmentId)
      keys.append(it.key());
  }
  for (const AttachmentThumbnailCacheItemKey& key : keys)
    startFetching(key);
}

// The item may have been removed while the fetcher ran, in which case a new one is made. A null
// picture has width 0, so the first result is accepted; with 400 pixels held, one of 200 is
// dropped. changed() is emitted in both cases.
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

// Emits nothing, as there is no new picture to draw. The Failed mark remains for
// onLoginStatusChanged() to find, and paint requests alone do not retry.
void AttachmentThumbnailCacheImpl::onFetcherFailed(const AttachmentThumbnailCacheItemKey& itemKey) {
  auto it = m_items.find(itemKey);
  if (it != m_items.end())
    it->setFetchingState(AttachmentThumbnailCacheItem::Failed);
}

// Below the size limit nothing is dropped, however old. Above it only items past their lifetime
// go, so recently used ones may keep the total over the limit.
void AttachmentThumbnailCacheImpl::expireOldItems() {
  if (sizeInBytes() < MaxSizeBytes)
    return;
  const qint64 now = MonotonicClock::nowMillis();
  m_items.removeIf([now](const CacheItemIterator& entry) { return entry.value().lastTouchedUtcMillis() + ItemLifetimeMillis < now; });
}

void AttachmentThumbnailCacheImpl::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::AttachmentDeleted: {
      const qint64 attachmentId = static_cast<const AttachmentDeletedEngineEvent&>(event).attachmentId();
      const qsizetype removed =
          m_items.removeIf([attachmentId](const CacheItemIterator& entry) { return entry.key().attachmentId() == attachmentId; });
      // No view was shown a picture from here if nothing was held, so the signal is spared.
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
      // Only two changes can affect the picture: the thumbnail flag flipping, or the attachment
      // entering the ready state. Other updates, and an attachment that was ready already, cause
      // no fetch.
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
      // The finished file can yield a wider picture than the server's. Updates in the other states
      // are ignored.
      if (task.state() == AttachmentDownloadTaskState::Completed)
        refetchAttachment(task.attachmentId());
      return;
    }
    default: return;
  }
}

// Gives failed fetches another chance after a login. The items are removed instead of restarted:
// changed() makes views ask again, the lookup misses and a fetch begins, so only pictures still
// wanted are loaded.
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
  // Stopped before the signals go out, because a view that asks again at once inserts an item and
  // restarts the timer.
  if (m_items.isEmpty())
    m_expiryTimer->stop();
  // Each attachment is announced once, however many resolutions failed, and in ascending order,
  // since a QSet has no fixed one: failures for 9, 4 and 9 emit 4, then 9. Emitting after the
  // removal is finished lets slots change m_items.
  QList<qint64> ids(failedIds.cbegin(), failedIds.cend());
  std::sort(ids.begin(), ids.end());
  for (qint64 id : ids)
    emit changed(id);
}

}  // namespace attachment_thumbnail_cache_impl

#include "views/attachment_thumbnail_cache/moc_AttachmentThumbnailCache.cpp"
#include "views/attachment_thumbnail_cache/impl/moc_AttachmentThumbnailCacheImpl.cpp"
