#pragma once
// Animations advance only when the test says so: the fading of unread bubbles and the highlight
// of a message scrolled to run on the test's clock, not on the wall clock. Installed, it drives
// every animation of the program until it is uninstalled.
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QEvent>

namespace test_support {

class ManualAnimationDriver : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return m_elapsed; }
  // What was posted runs first, as a few turns of the event loop would run it.
  void advanceBy(qint64 millis) {
    for (int round = 0; round < 4; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_elapsed += millis;
    advance();
  }

 protected:
  // Like the wall-clock driver, time counts from each start.
  void start() override {
    m_elapsed = 0;
    QAnimationDriver::start();
  }

 private:
  qint64 m_elapsed = 0;
};

}  // namespace test_support
