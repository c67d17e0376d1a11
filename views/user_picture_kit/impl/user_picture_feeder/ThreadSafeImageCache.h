#pragma once
// A table of images read and filled by many drawing tasks at once: readers share the lock, a
// writer takes it only to insert, never while drawing.
#include <QHash>
#include <QImage>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

namespace user_picture_feeder_impl {

template <typename Key>
class ThreadSafeImageCache {
 public:
  bool getImage(const Key& key, QImage* out) const {
    QReadLocker locker(&m_lock);
    const auto it = m_images.constFind(key);
    if (it == m_images.cend()) return false;
    *out = it.value();
    return true;
  }

  // Two tasks that drew the same key store equal drawings; the later one stays.
  void insertImage(const Key& key, const QImage& image) {
    if (image.isNull()) return;
    {
      QReadLocker locker(&m_lock);
      if (m_images.contains(key)) return;
    }
    QWriteLocker locker(&m_lock);
    m_images.insert(key, image);
  }

  template <typename Predicate>
  void removeIf(Predicate predicate) {
    QWriteLocker locker(&m_lock);
    for (auto it = m_images.begin(); it != m_images.end();) {
      if (predicate(it.key()))
        it = m_images.erase(it);
      else
        ++it;
    }
  }

  int size() const {
    QReadLocker locker(&m_lock);
    return int(m_images.size());
  }

  void clear() {
    QWriteLocker locker(&m_lock);
    m_images.clear();
  }

 private:
  mutable QReadWriteLock m_lock;
  QHash<Key, QImage> m_images;
};

}  // namespace user_picture_feeder_impl
