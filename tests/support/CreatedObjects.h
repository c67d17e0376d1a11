#pragma once
// Records, while it lives, every QObject made on the thread that made the recorder, in the order
// they are made, through the hook that Qt keeps for tools that follow object trees. The hook sees
// an object at the end of QObject's own constructor, before the constructors of its classes run,
// so the record holds addresses only: compare them with the objects once these are made.
#include <QList>
#include <QObject>

#include <atomic>
#include <thread>

// Qt's hook table (QtCore's private qhooks_p.h): the table's version, its size, the Qt version,
// then the callbacks, the one for a new object at index 3.
extern quintptr Q_CORE_EXPORT qtHookData[];

class CreatedObjects {
 public:
  // One recorder at a time.
  CreatedObjects() {
    s_thread = std::this_thread::get_id();
    s_previous = qtHookData[kAddQObject];
    s_current.store(this);
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&onAdded);
  }
  ~CreatedObjects() {
    qtHookData[kAddQObject] = s_previous;
    s_current.store(nullptr);
  }
  CreatedObjects(const CreatedObjects&) = delete;
  CreatedObjects& operator=(const CreatedObjects&) = delete;

  // Whether this Qt's table has the hook at all.
  static bool isAvailable() { return qtHookData[kHookDataSize] > quintptr(kAddQObject); }

  // The object's place among those made, or -1. The last making at its address counts: an address
  // made again was freed in between.
  qsizetype indexOf(const QObject* object) const { return m_objects.lastIndexOf(object); }

 private:
  static constexpr int kHookDataSize = 1;
  static constexpr int kAddQObject = 3;

  // Objects of other threads (a picture cache's workers, say) reach the hook too, and pass.
  static void onAdded(QObject* object) {
    if (std::this_thread::get_id() == s_thread) {
      if (CreatedObjects* current = s_current.load()) current->m_objects.append(object);
    }
    if (s_previous) reinterpret_cast<void (*)(QObject*)>(s_previous)(object);
  }

  static inline std::atomic<CreatedObjects*> s_current{nullptr};
  static inline std::thread::id s_thread;
  static inline quintptr s_previous = 0;
  QList<const QObject*> m_objects;
};
