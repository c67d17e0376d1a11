#pragma once
// The turns of the GUI thread's event loop in a bench of the real client: what is posted
// delivered, the loop turned until a condition holds, and the gaps between its turns measured.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace bench_support {

// What is posted, deferred deletions and what they post in turn, a few rounds.
inline void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// False when the condition did not hold within the time.
inline bool runUntil(const std::function<bool()>& condition, int timeoutMillis) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMillis) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// The gaps between the GUI thread's turns of its event loop: a zero timer fires once per turn.
// Each gap is measured on the wall clock and in the thread's own processor time, which leaves out
// the time the thread waited for a processor on a busy machine.
class Heartbeat : public QObject {
 public:
  Heartbeat() {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      beat();
      ++m_turns;
    });
  }
  void start() {
    m_clock.start();
    m_last = 0;
    m_lastCpu = threadCpuNanoseconds();
    m_timer.start();
  }
  // The time since the last turn counts as a gap too: the work may end before the loop turns.
  void stop() {
    m_timer.stop();
    beat();
  }
  double longestMillis() const { return double(m_longest) / 1e6; }
  double longestCpuMillis() const { return double(m_longestCpu) / 1e6; }
  qint64 turns() const { return m_turns; }

 private:
  static qint64 threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }
  void beat() {
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 cpu = threadCpuNanoseconds();
    m_longest = std::max(m_longest, now - m_last);
    m_longestCpu = std::max(m_longestCpu, cpu - m_lastCpu);
    m_last = now;
    m_lastCpu = cpu;
  }

  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_last = 0;
  qint64 m_lastCpu = 0;
  qint64 m_longest = 0;
  qint64 m_longestCpu = 0;
  qint64 m_turns = 0;
};

}  // namespace bench_support
