#pragma once
// How long the window could not answer: the processor time of the longest of this thread's turns
// (each pass of its event loop, and each step a test takes on it). Another program taking the
// processor meanwhile lengthens none of them.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <functional>

#include "tests/network/NetworkTestSupport.h"

namespace shell_test {

class LongestTurn {
 public:
  // The processor time this thread has spent.
  static qint64 threadMicros() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return qint64(spent.tv_sec) * 1'000'000 + spent.tv_nsec / 1000;
  }

  void step(const std::function<void()>& work) {
    const qint64 start = threadMicros();
    work();
    m_longest = std::max(m_longest, threadMicros() - start);
  }
  // Turns the event loop a pass at a time until the condition holds; false when it does not
  // within the bound (given as for waitUntil).
  bool turnUntil(const std::function<bool()>& condition, int timeoutMillis = 20'000) {
    const QDeadlineTimer deadline(qint64(timeoutMillis) * kSlowBuildFactor);
    // Wakes the loop's wait for events, which takes no processor time.
    QTimer wake;
    wake.start(5);
    while (!condition()) {
      if (deadline.hasExpired()) return false;
      step([] {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      });
    }
    return true;
  }
  qint64 longestMicros() const { return m_longest; }

 private:
  qint64 m_longest = 0;
};

}  // namespace shell_test
