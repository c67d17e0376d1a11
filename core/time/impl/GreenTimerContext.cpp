#include "core/time/GreenTimerContext.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"

namespace {

// Every thread that uses coalesced timers reads and writes this table, hence the lock.
struct ContextTable {
  QMutex mutex;
  QHash<long long, GreenTimerContext*> instanceHash;
};

ContextTable& table() {
  static ContextTable* t = new ContextTable;  // lives to the very end of the process
  return *t;
}

long long threadKey(QThread* thread) { return reinterpret_cast<long long>(thread); }

// Called when a thread finishes or its QThread object goes, so that a later thread that happens
// to reuse the address never reaches a deleted context.
void dropContext(QThread* thread) {
  GreenTimerContext* context = nullptr;
  {
    QMutexLocker lock(&table().mutex);
    context = table().instanceHash.take(threadKey(thread));
  }
  if (!context) return;
  if (context->thread() == QThread::currentThread()) {
    delete context;
  } else {
    context->deleteLater();
  }
}

}  // namespace

GreenTimerContext::GreenTimerContext() : m_masterTimer(new QTimer(this)) {
  m_masterTimer->setInterval(kMasterIntervalMillis);
  m_masterTimer->setSingleShot(false);
  QObject::connect(m_masterTimer, &QTimer::timeout, this, &GreenTimerContext::onService);
  m_masterTimer->start();
}

GreenTimerContext* GreenTimerContext::instanceForCurrentThread() {
  QThread* thread = QThread::currentThread();
  QMutexLocker lock(&table().mutex);
  if (GreenTimerContext* context = table().instanceHash.value(threadKey(thread))) {
    return context;
  }
  auto* context = new GreenTimerContext;
  table().instanceHash.insert(threadKey(thread), context);
  QObject::connect(thread, &QThread::finished, context, [thread] { dropContext(thread); }, Qt::DirectConnection);
  QObject::connect(thread, &QObject::destroyed, context, [thread] { dropContext(thread); }, Qt::DirectConnection);
  context->moveToThread(thread);
  return context;
}

void GreenTimerContext::scheduleKick(GreenTimer* timer, qint64 intervalMillis) {
  cancelKick(timer);
  // On the monotonic clock: a wall clock set back would hold every timer back by as much, and one
  // set ahead would fire them all at once.
  const qint64 due = MonotonicClock::nowMillis() + intervalMillis - kHalfTickMillis;
  // QMultiMap puts a new entry in front of the entries with the same key: the last started fires first.
  m_schedule.insert(due, timer);
  QObject::connect(timer, &QObject::destroyed, this, &GreenTimerContext::onGreenTimerDestroyed, Qt::DirectConnection);
}

bool GreenTimerContext::cancelKick(GreenTimer* timer) {
  removeFromGreenTimerMap(timer);
  return QObject::disconnect(timer, &QObject::destroyed, this, &GreenTimerContext::onGreenTimerDestroyed);
}

bool GreenTimerContext::contains(const GreenTimer* timer) const {
  for (auto it = m_schedule.cbegin(); it != m_schedule.cend(); ++it) {
    if (it.value() == timer) return true;
  }
  return false;
}

qint64 GreenTimerContext::shotUtcInMillis(const GreenTimer* timer) const {
  for (auto it = m_schedule.cbegin(); it != m_schedule.cend(); ++it) {
    if (it.value() == timer) return it.key();
  }
  return -1;
}

void GreenTimerContext::onService() {
  const qint64 now = MonotonicClock::nowMillis();
  // The batch is taken out before any timer runs: handlers may start, stop or delete timers.
  QList<QPointer<GreenTimer>> batch;
  auto it = m_schedule.begin();
  while (it != m_schedule.end() && it.key() < now) {
    batch.append(QPointer<GreenTimer>(it.value()));
    it = m_schedule.erase(it);
  }
  for (const QPointer<GreenTimer>& timer : batch) {
    if (timer) {  // a handler earlier in this batch may have deleted it
      timer->onKickByMasterTimer();
    }
  }
}

void GreenTimerContext::onGreenTimerDestroyed(QObject* object) {
  // Only the address is compared: the timer part of the object is already gone.
  auto it = m_schedule.begin();
  while (it != m_schedule.end()) {
    if (static_cast<QObject*>(it.value()) == object) {
      it = m_schedule.erase(it);
    } else {
      ++it;
    }
  }
}

void GreenTimerContext::removeFromGreenTimerMap(GreenTimer* timer) {
  auto it = m_schedule.begin();
  while (it != m_schedule.end()) {
    if (it.value() == timer) {
      it = m_schedule.erase(it);
    } else {
      ++it;
    }
  }
}
