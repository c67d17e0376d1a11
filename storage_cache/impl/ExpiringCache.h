#pragma once
// A bounded map from an entity id to a copy of its record that drops the least recently used
// record once it would hold more than its capacity. Entries expire by count only, never by time.
#include <QHash>
#include <QMap>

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
    m_accessIdToEntryMap.remove(entry->m_accessId);
    entry->renewAccessId();
    m_accessIdToEntryMap.insert(entry->m_accessId, entry);
    return entry->m_value;
  }

  void insert(qint64 id, const T& value) {
    remove(id);
    auto* entry = new ExpiringCacheEntry<T>(id, value);
    m_idToEntryHash.insert(id, entry);
    m_accessIdToEntryMap.insert(entry->m_accessId, entry);
    while (m_idToEntryHash.size() > m_capacity && !m_accessIdToEntryMap.isEmpty())
      remove(m_accessIdToEntryMap.first()->m_id);
  }

  void remove(qint64 id) {
    ExpiringCacheEntry<T>* entry = m_idToEntryHash.take(id);
    if (!entry)
      return;
    m_accessIdToEntryMap.remove(entry->m_accessId);
    delete entry;
  }

  void clear() {
    qDeleteAll(m_idToEntryHash);
    m_idToEntryHash.clear();
    m_accessIdToEntryMap.clear();
  }

  qint64 size() const { return m_idToEntryHash.size(); }
  qint64 capacity() const { return m_capacity; }
  // The entry's place in the use order (larger = used more recently), -1 when not cached.
  qint64 accessId(qint64 id) const {
    const ExpiringCacheEntry<T>* entry = m_idToEntryHash.value(id, nullptr);
    return entry ? entry->m_accessId : -1;
  }

 private:
  QHash<qint64, ExpiringCacheEntry<T>*> m_idToEntryHash;  // owns the entries
  QMap<qint64, ExpiringCacheEntry<T>*> m_accessIdToEntryMap;  // first = least recently used
  qint64 m_capacity;
};

}  // namespace storage_cache_impl
