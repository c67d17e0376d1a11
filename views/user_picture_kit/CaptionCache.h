#pragma once
// Short lines of text laid over pictures (a user's name along the bottom of a decorated picture,
// "+N" after a row of pictures), white with a soft dark halo. One cache per process, shared by
// the GUI thread and the drawing tasks of the pool: at most 257 captions, and one not asked for
// during more than 60000 ms goes at the next miss.
#include <QHash>
#include <QHashFunctions>
#include <QImage>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>

namespace user_picture_kit_impl {
class CaptionCacheItem;
}

class CaptionCacheKey {
 public:
  CaptionCacheKey(const QString& text, const QSize& size) : m_text(text), m_size(size) {}

  const QString& text() const { return m_text; }
  // Physical pixels.
  const QSize& size() const { return m_size; }

  friend bool operator==(const CaptionCacheKey& a, const CaptionCacheKey& b) {
    return a.m_text == b.m_text && a.m_size == b.m_size;
  }

 private:
  QString m_text;
  QSize m_size;
};

inline size_t qHash(const CaptionCacheKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.text(), key.size().width(), key.size().height());
}

class CaptionCache {
 public:
  static constexpr int kMaxItemCount = 257;
  static constexpr qint64 kMaxUnusedMillis = 60000;

  static CaptionCache* global();

  CaptionCache();
  ~CaptionCache();
  CaptionCache(const CaptionCache&) = delete;
  CaptionCache& operator=(const CaptionCache&) = delete;

  // The caption of the text at the pixel size, sharing the cached data; ratio 1, callers set
  // their own. Null for a size with a side below 1.
  QImage captionImage(const QString& text, const QSize& size);
  void clear();
  int itemCount() const;

 private:
  void deleteLongTimeUnusedItems();
  void deleteMaxTimeUnusedItem();

  mutable QRecursiveMutex m_mutex;
  QHash<CaptionCacheKey, user_picture_kit_impl::CaptionCacheItem*> m_items;
};
