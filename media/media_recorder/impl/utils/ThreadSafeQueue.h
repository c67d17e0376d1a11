#pragma once
// The one hand-off between the recorder's threads: a FIFO of owned pointers under one mutex, with
// an optional bound (a full queue drops the new item, never blocking the producer), a blocking take
// for the single consumer, a take-everything for the final drain, and a close that ends the input
// while the consumer still gets what was queued before it.
#include <QAtomicInt>
#include <QDebug>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <utility>

extern "C" {
#include <libavcodec/packet.h>
}

#include "media/media_recorder/MediaFrame.h"

namespace media_recorder::media_recorder_impl {

inline void disposeQueueItem(AVPacket* packet) {
  if (packet) av_packet_free(&packet);
}

inline void disposeQueueItem(MediaFrame* frame) { delete frame; }

template <typename Item>
class ThreadSafeQueue {
 public:
  ThreadSafeQueue() = default;
  ThreadSafeQueue(const ThreadSafeQueue&) = delete;
  ThreadSafeQueue& operator=(const ThreadSafeQueue&) = delete;

  ~ThreadSafeQueue() {
    close(false);
    // A consumer counts as gone only once it no longer touches the mutex.
    while (m_waitingCount.loadAcquire() > 0) {
      QMutexLocker locker(&m_mutex);
      m_condition.wakeAll();
    }
  }

  void setMaxSize(int maxSize) {
    QMutexLocker locker(&m_mutex);
    m_maxSize = maxSize;
  }

  int maxSize() const {
    QMutexLocker locker(&m_mutex);
    return m_maxSize;
  }

  int size() const {
    QMutexLocker locker(&m_mutex);
    return int(m_items.size());
  }

  // A closed queue takes nothing more: the item is let go quietly.
  void enqueue(Item item) {
    QMutexLocker locker(&m_mutex);
    if (m_closed) {
      disposeQueueItem(item);
      return;
    }
    if (m_maxSize == 0 || m_items.size() < m_maxSize) {
      m_items.append(item);
      m_condition.wakeAll();
      return;
    }
    qCritical().noquote() << QStringLiteral("ThreadSafeQueue is full (size=%1)").arg(m_items.size());
    disposeQueueItem(item);
  }

  // One wait at most: a wake-up that finds the queue still empty gives null with ok false, so the
  // caller looks at its own stop condition again. stopRequested, when given, is tested under the
  // mutex before waiting, so a stop that is followed by wakeAll() is never missed.
  template <typename StopRequested>
  Item waitTake(bool* ok, StopRequested stopRequested) {
    QMutexLocker locker(&m_mutex);
    bool waited = false;
    if (m_items.isEmpty() && !m_closed && !stopRequested()) {
      m_waitingCount.ref();
      waited = true;
      m_condition.wait(&m_mutex);
    }
    const bool hasItem = !m_items.isEmpty();
    if (ok) *ok = hasItem;
    Item item = hasItem ? m_items.takeFirst() : Item();
    locker.unlock();
    if (waited) m_waitingCount.deref();
    return item;
  }

  Item waitTake(bool* ok) {
    return waitTake(ok, [] { return false; });
  }

  // Waits for the next item and gives it with true; false only once the queue is closed and empty.
  // Whatever was queued before close(true) is given out, however late the consumer comes to take
  // it, so the consumer never has to weigh a stop against an item it already holds.
  bool takeUntilClosed(Item* item) {
    QMutexLocker locker(&m_mutex);
    const bool waits = m_items.isEmpty() && !m_closed;
    if (waits) {
      m_waitingCount.ref();
      do m_condition.wait(&m_mutex);
      while (m_items.isEmpty() && !m_closed);
    }
    const bool hasItem = !m_items.isEmpty();
    if (hasItem) *item = m_items.takeFirst();
    locker.unlock();
    if (waits) m_waitingCount.deref();
    return hasItem;
  }

  // Ends the input and wakes the consumer; keepQueued false also lets go of what is still queued.
  void close(bool keepQueued) {
    QMutexLocker locker(&m_mutex);
    m_closed = true;
    if (!keepQueued) {
      for (Item item : std::as_const(m_items)) disposeQueueItem(item);
      m_items.clear();
    }
    m_condition.wakeAll();
  }

  bool isClosed() const {
    QMutexLocker locker(&m_mutex);
    return m_closed;
  }

  QList<Item> takeAll() {
    QMutexLocker locker(&m_mutex);
    return std::exchange(m_items, {});
  }

  void clear() {
    QMutexLocker locker(&m_mutex);
    for (Item item : std::as_const(m_items)) disposeQueueItem(item);
    m_items.clear();
  }

  void wakeAll() {
    QMutexLocker locker(&m_mutex);
    m_condition.wakeAll();
  }

 private:
  QList<Item> m_items;
  mutable QMutex m_mutex;
  QWaitCondition m_condition;
  QAtomicInt m_waitingCount;
  int m_maxSize = 0;
  bool m_closed = false;
};

}  // namespace media_recorder::media_recorder_impl
