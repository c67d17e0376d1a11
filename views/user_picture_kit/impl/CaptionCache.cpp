/*
 * Draws a caption on the first request and keeps it under its text and pixel size. A hit renews
 * the time of last use; a miss first makes room, then draws. All of this happens under one lock,
 * so threads asking for the same caption get one drawing, and other requests wait meanwhile.
 */
#include "views/user_picture_kit/CaptionCache.h"

#include <QFont>
#include <QMutexLocker>
#include <QPainter>

#include <cmath>

#include "core/time/MonotonicClock.h"
#include "look/BlurFilter.h"
#include "look/HslFilter.h"
#include "look/ImageUtil.h"
#include "views/user_picture_kit/impl/CaptionCacheItem.h"

namespace user_picture_kit_impl {

// A side below 1 leaves the caption null, and the cache keeps that item like the others.
CaptionCacheItem::CaptionCacheItem(const CaptionCacheKey& key) : m_key(key), m_lastUsed(MonotonicClock::nowMillis()) {
  const int width = key.size().width();
  const int height = key.size().height();
  if (width < 1 || height < 1) return;
  // For a 100 × 20 caption the text is asked for at 16; if it comes out wider than 90 it is shrunk
  // to 90, height included, and then starts at x = 5.
  QImage text = ImageUtil::textLineToImage(key.text(), QFont(), Qt::black, int(std::lround(height * 0.8)));
  if (text.width() > width * 0.9)
    text = text.scaledToWidth(int(width * 0.9), Qt::SmoothTransformation);
  m_caption = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels.
  m_caption.fill(0);
  const int x = int(std::lround((width - text.width()) * 0.5));
  const int y = int(std::lround((height - text.height()) * 0.5));
  {
    // A one-pixel black outline that the blur turns into a soft halo.
    QPainter painter(&m_caption);
    for (const QPoint& offset : {QPoint(0, 0), QPoint(0, -1), QPoint(-1, 0), QPoint(1, 0), QPoint(0, 1)})
      painter.drawImage(QPoint(x, y) + offset, text);
  }
  // Recoloured only after the black copies are drawn, since both come from this one image.
  if (!text.isNull()) HslFilter(0, 0, 0, Qt::white).apply(&text);
  // The painter above has ended with its block: an image must not be replaced while it is being
  // painted on.
  m_caption = BlurFilter::apply(m_caption, m_caption.rect(), 2, false);
  QPainter painter(&m_caption);
  painter.setOpacity(1);
  painter.drawImage(x, y, text);
  // The second pass firms up soft glyph edges: a pixel half covered by the text goes from 0.5 to
  // 0.625 white.
  painter.setOpacity(0.5);
  painter.drawImage(x, y, text);
}

void CaptionCacheItem::touch() { m_lastUsed = MonotonicClock::nowMillis(); }

}  // namespace user_picture_kit_impl

using user_picture_kit_impl::CaptionCacheItem;

CaptionCache* CaptionCache::global() {
  static CaptionCache instance;
  return &instance;
}

CaptionCache::CaptionCache() = default;

CaptionCache::~CaptionCache() { clear(); }

QImage CaptionCache::captionImage(const QString& text, const QSize& size) {
  QMutexLocker locker(&m_mutex);
  const CaptionCacheKey key(text, size);
  if (CaptionCacheItem* item = m_items.value(key)) {
    item->touch();
    // The returned image shares its pixels by reference count, so it outlives the item's removal.
    return item->caption();
  }
  // The loop below leaves a place for the new item: at 257 items one goes, and the insertion
  // brings the count back to 257.
  deleteLongTimeUnusedItems();
  while (m_items.size() >= kMaxItemCount) deleteMaxTimeUnusedItem();
  auto* item = new CaptionCacheItem(key);
  m_items.insert(key, item);
  return item->caption();
}

void CaptionCache::clear() {
  QMutexLocker locker(&m_mutex);
  // Deletes the items but leaves their pointers in the hash, hence the clear() after it.
  qDeleteAll(m_items);
  m_items.clear();
}

int CaptionCache::itemCount() const {
  QMutexLocker locker(&m_mutex);
  return int(m_items.size());
}

// Takes no lock itself; the caller holds it, as for deleteMaxTimeUnusedItem().
void CaptionCache::deleteLongTimeUnusedItems() {
  const qint64 now = MonotonicClock::nowMillis();
  for (auto it = m_items.begin(); it != m_items.end();) {
    // An item last used at 0 stays at 60000 and goes at 60001.
    if (it.value()->lastUsed() + kMaxUnusedMillis < now) {
      delete it.value();
      it = m_items.erase(it);
    } else {
      ++it;
    }
  }
}

void CaptionCache::deleteMaxTimeUnusedItem() {
  auto oldest = m_items.end();
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    // A full scan; among equal times the first one met goes.
    if (oldest == m_items.end() || it.value()->lastUsed() < oldest.value()->lastUsed()) oldest = it;
  }
  if (oldest == m_items.end()) return;
  delete oldest.value();
  m_items.erase(oldest);
}
