#pragma once
// A bounded map from an entity id to a copy of its record that drops the least recently used
// record once it would hold more than its capacity. Entries expire by count only, never by time.
#include <QHash>

#include <utility>

namespace storage_cache_impl {

template <typename T>
struct ExpiringCacheEntry {
  ExpiringCacheEntry(qint64 id, const T& value) : m_id(id), m_value(value) { renewAccessId(); }

  // One counter per record type for the whole process, so the access ids of every cache of a type
  // (one per open profile) come from one strictly increasing sequence. Only the GUI thread uses
  // the caches, so the plain increment needs no lock.
  void renewAccessId() {
    static qint64 nextAccessIdCounter = 0;
    m_accessId = nextAccessIdCounter;
    ++nextAccessIdCounter;
  }

  qint64 m_id;
  T m_value;
  qint64 m_accessId = 0;
  // The use order, least recently used first. A hit only relinks the entry, so a read allocates
  // nothing: the history reads each message it shows a few dozen times.
  ExpiringCacheEntry* m_older = nullptr;
  ExpiringCacheEntry* m_newer = nullptr;
};

template <typename T>
class ExpiringCache {
 public:
  explicit ExpiringCache(qint64 capacity) : m_capacity(capacity) {}
  ~ExpiringCache() { clear(); }
  // The entries are owned through raw pointers; a copy would free them twice.
  ExpiringCache(const ExpiringCache&) = delete;
  ExpiringCache& operator=(const ExpiringCache&) = delete;

  // Not a use: the order stays as it is.
  bool contains(qint64 id) const { return m_idToEntryHash.contains(id); }

  // The cached record, which becomes the most recently used; the null record when not cached.
  T value(qint64 id) {
    ExpiringCacheEntry<T>* entry = m_idToEntryHash.value(id, nullptr);
    if (!entry)
      return T();
    unlink(entry);
    entry->renewAccessId();
    appendNewest(entry);
    return entry->m_value;
  }

  void insert(qint64 id, const T& value) {
    remove(id);
    auto* entry = new ExpiringCacheEntry<T>(id, value);
    m_idToEntryHash.insert(id, entry);
    appendNewest(entry);
    while (m_idToEntryHash.size() > m_capacity && m_oldest)
      remove(m_oldest->m_id);
  }

  void remove(qint64 id) {
    ExpiringCacheEntry<T>* entry = m_idToEntryHash.take(id);
    if (!entry)
      return;
    unlink(entry);
    delete entry;
  }

  // Removes every entry whose record the predicate accepts; the order of the rest stays.
  template <typename Predicate>
  void removeIf(Predicate predicate) {
    for (auto it = m_idToEntryHash.begin(); it != m_idToEntryHash.end();) {
      ExpiringCacheEntry<T>* entry = it.value();
      if (!predicate(std::as_const(entry->m_value))) {
        ++it;
        continue;
      }
      it = m_idToEntryHash.erase(it);
      unlink(entry);
      delete entry;
    }
  }

  void clear() {
    qDeleteAll(m_idToEntryHash);
    m_idToEntryHash.clear();
    m_oldest = nullptr;
    m_newest = nullptr;
  }

  qint64 size() const { return m_idToEntryHash.size(); }
  qint64 capacity() const { return m_capacity; }
  // The entry's place in the use order (larger = used more recently), -1 when not cached.
  qint64 accessId(qint64 id) const {
    const ExpiringCacheEntry<T>* entry = m_idToEntryHash.value(id, nullptr);
    return entry ? entry->m_accessId : -1;
  }

 private:
  void unlink(ExpiringCacheEntry<T>* entry) {
    (entry->m_older ? entry->m_older->m_newer : m_oldest) = entry->m_newer;
    (entry->m_newer ? entry->m_newer->m_older : m_newest) = entry->m_older;
    entry->m_older = nullptr;
    entry->m_newer = nullptr;
  }

  void appendNewest(ExpiringCacheEntry<T>* entry) {
    entry->m_older = m_newest;
    (m_newest ? m_newest->m_newer : m_oldest) = entry;
    m_newest = entry;
  }

  QHash<qint64, ExpiringCacheEntry<T>*> m_idToEntryHash;  // owns the entries
  ExpiringCacheEntry<T>* m_oldest = nullptr;
  ExpiringCacheEntry<T>* m_newest = nullptr;
  qint64 m_capacity;
};

}  // namespace storage_cache_impl
