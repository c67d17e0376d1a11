#pragma once
#include <QCoreApplication>

namespace core_misc_impl {

// Makes the process-wide object on first use; it goes with the application object, while the
// event machinery its timers need still exists.
template <typename T, typename Make>
T* processWide(T*& slot, Make make) {
  if (!slot) {
    slot = make();
    if (QCoreApplication::instance()) {
      QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [&slot] {
        delete slot;
        slot = nullptr;
      });
    }
  }
  return slot;
}

}  // namespace core_misc_impl
