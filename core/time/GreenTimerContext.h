#pragma once
// The schedule of all coalesced timers of one thread, served by a single 50 ms master timer.
#include <QMultiMap>
#include <QObject>

class GreenTimer;
class QTimer;

class GreenTimerContext : public QObject {
 public:
  static constexpr int kMasterIntervalMillis = 50;
  // Due times are set half a tick early so that a timer fires within half a tick of its interval.
  static constexpr qint64 kHalfTickMillis = 25;

  // The calling thread's context, made on first use; it lives until the thread's QThread ends.
  static GreenTimerContext* instanceForCurrentThread();

  void scheduleKick(GreenTimer* timer, qint64 intervalMillis);
  // Returns whether the watch on the timer's destruction was still connected.
  bool cancelKick(GreenTimer* timer);
  bool contains(const GreenTimer* timer) const;
  // The due time on the monotonic clock (MonotonicClock.h), or -1.
  qint64 shotUtcInMillis(const GreenTimer* timer) const;
  int scheduledCount() const { return int(m_schedule.size()); }

  // One master tick: kicks every timer whose due time has passed. Tests call it directly
  // together with a ManualUtcClock, whose advance() moves the monotonic clock, to move through
  // time without waiting.
  void onService();

 private:
  GreenTimerContext();
  void onGreenTimerDestroyed(QObject* object);
  void removeFromGreenTimerMap(GreenTimer* timer);

  QTimer* m_masterTimer = nullptr;
  QMultiMap<long long, GreenTimer*> m_schedule;
};
