#pragma once
// The set type of the client: a sorted, duplicate-free QList. Sorted storage gives binary-search
// membership, a stable printing order and equal lists for equal sets.
#include <QList>

#include <algorithm>
#include <initializer_list>

template <typename T>
class FlatSet {
 public:
  using value_type = T;
  using const_iterator = typename QList<T>::const_iterator;
  using iterator = const_iterator;  // elements are read-only: writing through could break the order

  FlatSet() = default;
  FlatSet(std::initializer_list<T> values) : m_list(values) { sortAndRemoveDuplicates(&m_list); }
  explicit FlatSet(const QList<T>& values) : m_list(values) { sortAndRemoveDuplicates(&m_list); }

  static void sortAndRemoveDuplicates(QList<T>* list) {
    std::sort(list->begin(), list->end());
    const auto end = std::unique(list->begin(), list->end());
    list->erase(end, list->end());
  }

  void insert(const T& value) {
    if (m_list.isEmpty() || m_list.constLast() < value) {
      m_list.append(value);
      return;
    }
    if (m_list.constLast() == value)
      return;
    const auto it = std::lower_bound(m_list.cbegin(), m_list.cend(), value);
    if (*it == value)
      return;
    m_list.insert(it - m_list.cbegin(), value);
  }

  bool remove(const T& value) {
    const qsizetype index = indexOf(value);
    if (index < 0)
      return false;
    m_list.removeAt(index);
    return true;
  }

  FlatSet<T>& unite(const FlatSet<T>& other) {
    if (other.isEmpty())
      return *this;
    if (isEmpty()) {
      m_list = other.m_list;
      return *this;
    }
    QList<T> merged;
    merged.reserve(m_list.size() + other.m_list.size());
    std::set_union(m_list.cbegin(), m_list.cend(), other.m_list.cbegin(), other.m_list.cend(),
                   std::back_inserter(merged));
    m_list = merged;
    return *this;
  }

  FlatSet<T> mid(qint64 position, qint64 length = -1) const {
    const qint64 n = m_list.size();
    if (position > n)
      return {};
    if (position < 0) {
      if (length < 0 || position + length >= n)
        return *this;
      if (position + length <= 0)
        return {};
      return fromSortedList(m_list.mid(0, position + length));
    }
    if (length < 0 || length > n - position)
      length = n - position;
    if (position == 0 && length == n)
      return *this;
    return fromSortedList(m_list.mid(position, length));
  }

  FlatSet<T> takeMid(qint64 position, qint64 length = -1) {
    const qint64 n = m_list.size();
    if (position >= n)
      return {};
    const qint64 start = std::max<qint64>(position, 0);
    const qint64 end = length < 0 ? n : std::min<qint64>(position + length, n);
    const qint64 count = std::max<qint64>(end - start, 0);
    FlatSet<T> taken = fromSortedList(m_list.mid(start, count));
    if (count > 0)
      m_list.remove(start, count);
    return taken;
  }

  bool contains(const T& value) const { return indexOf(value) >= 0; }
  // Index of the value in the sorted list, -1 when absent.
  qsizetype indexOf(const T& value) const {
    const auto it = std::lower_bound(m_list.cbegin(), m_list.cend(), value);
    if (it == m_list.cend() || !(*it == value))
      return -1;
    return it - m_list.cbegin();
  }

  qsizetype size() const { return m_list.size(); }
  qsizetype count() const { return m_list.size(); }
  bool isEmpty() const { return m_list.isEmpty(); }
  bool empty() const { return m_list.isEmpty(); }
  void clear() { m_list.clear(); }
  const T& at(qsizetype index) const { return m_list.at(index); }
  const T& operator[](qsizetype index) const { return m_list.at(index); }
  const T& first() const { return m_list.first(); }
  const T& last() const { return m_list.last(); }

  const_iterator begin() const { return m_list.cbegin(); }
  const_iterator end() const { return m_list.cend(); }
  const_iterator cbegin() const { return m_list.cbegin(); }
  const_iterator cend() const { return m_list.cend(); }
  const_iterator constBegin() const { return m_list.cbegin(); }
  const_iterator constEnd() const { return m_list.cend(); }

  // The sorted elements.
  const QList<T>& list() const { return m_list; }
  QList<T> toList() const { return m_list; }

  // Element by element: Qt 6.4's list comparison hands memcmp a null pointer when an emptied list
  // that kept its storage meets one that never had any.
  friend bool operator==(const FlatSet<T>& a, const FlatSet<T>& b) {
    return a.m_list.size() == b.m_list.size() && std::equal(a.m_list.cbegin(), a.m_list.cend(), b.m_list.cbegin());
  }
  friend bool operator!=(const FlatSet<T>& a, const FlatSet<T>& b) { return !(a == b); }

 private:
  static FlatSet<T> fromSortedList(const QList<T>& sorted) {
    FlatSet<T> set;
    set.m_list = sorted;
    return set;
  }

  QList<T> m_list;
};
