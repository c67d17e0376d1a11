#pragma once

#include <QList>

namespace network_util_impl {

// A set that keeps its elements in the order of first insertion. Lookup is linear: it serves a
// few hundred elements once per process, and T needs only operator==.
template <typename T>
class OrderedSet {
 public:
  void insert(const T& value) {
    if (!m_elements.contains(value)) {
      m_elements.append(value);
    }
  }

  const QList<T>& elements() const { return m_elements; }

  // Leaves the first occurrence of each element, in their order.
  static void removeDuplicates(QList<T>* list) {
    OrderedSet<T> set;
    for (const T& value : std::as_const(*list)) {
      set.insert(value);
    }
    *list = std::move(set.m_elements);
  }

 private:
  QList<T> m_elements;
};

}  // namespace network_util_impl
