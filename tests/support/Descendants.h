#pragma once
// Every descendant of a class. Unlike findChildren(), right also for classes without a meta-object
// of their own, which findChildren() would take any widget for.
#include <QList>
#include <QObject>

namespace test_support {

template <typename T>
QList<T*> findAllOf(const QObject* root) {
  QList<T*> found;
  for (QObject* child : root->findChildren<QObject*>()) {
    if (auto* typed = dynamic_cast<T*>(child)) found.append(typed);
  }
  return found;
}

}  // namespace test_support
