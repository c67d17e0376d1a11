#pragma once
// A small insertion-ordered map with unique keys; lookups scan from the front.
#include <QList>

template <typename K, typename V>
class OrderedMapEntry {
 public:
  OrderedMapEntry() = default;
  OrderedMapEntry(const K& key, const V& value) : m_key(key), m_value(value) {}

  bool operator==(const OrderedMapEntry& other) const { return m_key == other.m_key && m_value == other.m_value; }
  bool operator!=(const OrderedMapEntry& other) const { return !(*this == other); }

  K m_key{};
  V m_value{};
};

template <typename K, typename V>
class OrderedMap {
 public:
  // Replaces the value of an existing key in place, else appends.
  void insert(const K& key, const V& value) {
    for (auto& entry : m_entries) {
      if (entry.m_key == key) {
        entry.m_value = value;
        return;
      }
    }
    m_entries.append(OrderedMapEntry<K, V>(key, value));
  }

  // The value of the first entry with the key, or null.
  const V* find(const K& key) const {
    for (const auto& entry : m_entries) {
      if (entry.m_key == key) {
        return &entry.m_value;
      }
    }
    return nullptr;
  }

  QList<V> values() const {
    QList<V> result;
    result.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
      result.append(entry.m_value);
    }
    return result;
  }

  int size() const { return int(m_entries.size()); }
  bool isEmpty() const { return m_entries.isEmpty(); }

  // A position past the end gives an empty key and a default value.
  OrderedMapEntry<K, V> entryAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries.at(index) : OrderedMapEntry<K, V>();
  }
  const QList<OrderedMapEntry<K, V>>& entries() const { return m_entries; }

  void clear() { m_entries.clear(); }

  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }
  bool operator!=(const OrderedMap& other) const { return !(*this == other); }

 private:
  QList<OrderedMapEntry<K, V>> m_entries;
};
