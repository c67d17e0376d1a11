#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <memory>

#include "TickDriver.h"
#include "core/time/GreenTimer.h"

namespace {

class GreenTimerTest : public ::testing::Test {
 protected:
  TickDriver driver;

  // Ticks until the spy has seen a signal; returns the milliseconds from now to that tick (-1 if never).
  qint64 millisUntilFired(QSignalSpy& spy, qint64 limitMillis = 5000) {
    const qint64 start = driver.clock.now();
    while (spy.isEmpty() && driver.clock.now() - start <= limitMillis) driver.tick();
    return spy.isEmpty() ? -1 : driver.clock.now() - start;
  }
};

TEST_F(GreenTimerTest, StartZeroFiresOnNextTickNeverInsideStart) {
  GreenTimer timer;
  timer.setSingleShot(true);
  QSignalSpy spy(&timer, &GreenTimer::timeout);
  timer.start(0);
  EXPECT_EQ(spy.count(), 0);
  driver.serviceNow();  // a tick in the same millisecond: due time is 25 ms in the past
  EXPECT_EQ(spy.count(), 1);
  driver.runFor(500);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(GreenTimerTest, FiresOnFirstTickStrictlyAfterIntervalMinusHalfTick) {
  struct Case {
    qint64 interval;
    qint64 firstFiringTick;  // ticks are 50 ms apart, counted from the start
  };
  // Due at t + i - 25; a tick at exactly the due time does not fire.
  const Case cases[] = {{0, 50}, {25, 50}, {75, 100}, {76, 100}, {100, 100}, {125, 150}, {1000, 1000}, {30000, 30000}};
  for (const Case& c : cases) {
    GreenTimer timer;
    timer.setSingleShot(true);
    QSignalSpy spy(&timer, &GreenTimer::timeout);
    timer.start(c.interval);
    EXPECT_EQ(millisUntilFired(spy, c.interval + 200), c.firstFiringTick) << "interval " << c.interval;
  }
}

TEST_F(GreenTimerTest, RestartKeepsOneEntryAndFiresOnceAtNewDueTime) {
  GreenTimer timer;
  timer.setSingleShot(true);
  QSignalSpy spy(&timer, &GreenTimer::timeout);
  GreenTimerContext* context = GreenTimerContext::instanceForCurrentThread();
  const int before = context->scheduledCount();
  timer.start(200);
  driver.runFor(100);
  timer.start(200);
  EXPECT_EQ(context->scheduledCount(), before + 1);
  EXPECT_EQ(millisUntilFired(spy), 200);
  driver.runFor(1000);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(context->scheduledCount(), before);
}

TEST_F(GreenTimerTest, SetIntervalDoesNotMoveAScheduledTimer) {
  GreenTimer timer;
  timer.setSingleShot(true);
  QSignalSpy spy(&timer, &GreenTimer::timeout);
  timer.start(100);
  timer.setInterval(5000);
  EXPECT_EQ(millisUntilFired(spy), 100);
}

TEST_F(GreenTimerTest, IsActiveInsideOwnHandler) {
  for (bool singleShot : {true, false}) {
    GreenTimer timer;
    timer.setSingleShot(singleShot);
    int calls = 0;
    bool activeInside = !singleShot;
    QObject::connect(&timer, &GreenTimer::timeout, [&] {
      ++calls;
      activeInside = timer.isActive();
    });
    timer.start(100);
    driver.runFor(150);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(activeInside, !singleShot) << "single shot " << singleShot;
    timer.stop();
  }
}

TEST_F(GreenTimerTest, RepeatingTimerDriftsByTickLatenessAndCanBeStoppedOrRetimedByItsHandler) {
  GreenTimer timer;
  QList<qint64> firings;
  const qint64 start = driver.clock.now();
  QObject::connect(&timer, &GreenTimer::timeout, [&] {
    firings << driver.clock.now() - start;
    if (firings.size() == 2) timer.start(300);  // replaces the next cycle
    if (firings.size() == 4) timer.stop();
  });
  timer.start(100);
  driver.runFor(2000);
  EXPECT_EQ(firings, (QList<qint64>{100, 200, 500, 800}));
  EXPECT_FALSE(timer.isActive());
}

TEST_F(GreenTimerTest, DeletedTimerNeverFiresAndLeavesTheSchedule) {
  GreenTimerContext* context = GreenTimerContext::instanceForCurrentThread();
  const int before = context->scheduledCount();
  int fired = 0;
  auto timer = std::make_unique<GreenTimer>();
  QObject::connect(timer.get(), &GreenTimer::timeout, [&] { ++fired; });
  timer->start(100);
  EXPECT_EQ(context->scheduledCount(), before + 1);
  timer.reset();
  EXPECT_EQ(context->scheduledCount(), before);
  driver.runFor(500);
  EXPECT_EQ(fired, 0);
}

TEST_F(GreenTimerTest, TimerDeletedByAnEarlierHandlerOfTheSameBatchIsSkipped) {
  auto first = new GreenTimer;
  auto second = new GreenTimer;
  auto third = new GreenTimer;
  first->setSingleShot(true);
  second->setSingleShot(true);
  third->setSingleShot(true);
  QStringList order;
  QObject::connect(first, &GreenTimer::timeout, [&] {
    order << "first";
    delete second;
  });
  QObject::connect(second, &GreenTimer::timeout, [&] { order << "second"; });
  QObject::connect(third, &GreenTimer::timeout, [&] { order << "third"; });
  // Same interval, same millisecond: the batch runs last started first, so first, second, third.
  third->start(100);
  second->start(100);
  first->start(100);
  driver.runFor(150);
  EXPECT_EQ(order, (QStringList{"first", "third"}));
  delete first;
  delete third;
}

TEST_F(GreenTimerTest, EqualDueTimesFireInTheSameTickLastStartedFirst) {
  GreenTimer a;
  GreenTimer b;
  a.setSingleShot(true);
  b.setSingleShot(true);
  QStringList order;
  QObject::connect(&a, &GreenTimer::timeout, [&] { order << QString("a@%1").arg(driver.clock.now()); });
  QObject::connect(&b, &GreenTimer::timeout, [&] { order << QString("b@%1").arg(driver.clock.now()); });
  const qint64 due = driver.clock.now() + 300;
  a.start(300);
  b.start(300);
  driver.runFor(400);
  EXPECT_EQ(order, (QStringList{QString("b@%1").arg(due), QString("a@%1").arg(due)}));
}

TEST_F(GreenTimerTest, RemainingTime) {
  GreenTimer timer;
  EXPECT_EQ(timer.remainingTime(), -1);
  timer.start(1000);
  EXPECT_EQ(timer.remainingTime(), 975);
  driver.clock.advance(990);
  EXPECT_EQ(timer.remainingTime(), -15);  // overdue, the next tick has not come
  timer.stop();
  EXPECT_EQ(timer.remainingTime(), -1);
  EXPECT_FALSE(timer.isActive());
}

// A timer waits for time to pass: a wall clock set back does not hold it back, one set ahead does
// not fire it early, and the time it has left stays what it was.
TEST_F(GreenTimerTest, AChangeOfTheWallClockNeitherDelaysNorHastensATimer) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  for (const auto& change : changes) {
    GreenTimer timer;
    timer.setSingleShot(true);
    QSignalSpy spy(&timer, &GreenTimer::timeout);
    timer.start(1000);
    driver.runFor(400);
    driver.clock.set(driver.clock.now() + change.byMillis);
    EXPECT_EQ(timer.remainingTime(), 575) << change.change;
    driver.serviceNow();
    int ticks = 0;
    while (spy.isEmpty() && ticks < 100) {
      driver.tick();
      ++ticks;
    }
    EXPECT_EQ(ticks, 12) << change.change;  // fired at 1000 ms, as without the change
  }
}

TEST_F(GreenTimerTest, StaticSingleShotFiresOnceAndGoesAway) {
  auto receiver = std::make_unique<QObject>();
  int calls = 0;
  GreenTimer::singleShot(100, receiver.get(), [&] { ++calls; });
  auto* timer = receiver->findChild<GreenTimer*>();
  ASSERT_NE(timer, nullptr);
  QSignalSpy destroyed(timer, &QObject::destroyed);
  driver.runFor(200);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(destroyed.count(), 1);
  EXPECT_EQ(receiver->findChild<GreenTimer*>(), nullptr);
}

TEST_F(GreenTimerTest, StaticSingleShotDiesWithItsReceiver) {
  GreenTimerContext* context = GreenTimerContext::instanceForCurrentThread();
  const int before = context->scheduledCount();
  int calls = 0;
  auto receiver = std::make_unique<QObject>();
  GreenTimer::singleShot(100, receiver.get(), [&] { ++calls; });
  receiver.reset();
  EXPECT_EQ(context->scheduledCount(), before);
  driver.runFor(200);
  EXPECT_EQ(calls, 0);
}

// Other threads get contexts of their own; a thread's context goes when the thread ends.
// This test runs on the real clock and waits for signals with a bound.
TEST(GreenTimerThreadTest, TimerFiresInTheThreadThatStartedItAndTheContextEndsWithTheThread) {
  QThread worker;
  worker.start();
  GreenTimer* timer = nullptr;
  GreenTimerContext* workerContext = nullptr;
  QObject anchor;
  anchor.moveToThread(&worker);
  QThread* firedIn = nullptr;
  QMetaObject::invokeMethod(
      &anchor,
      [&] {
        timer = new GreenTimer(&anchor);
        timer->setSingleShot(true);
        QObject::connect(timer, &GreenTimer::timeout, timer, [&] { firedIn = QThread::currentThread(); },
                         Qt::DirectConnection);
        workerContext = GreenTimerContext::instanceForCurrentThread();
      },
      Qt::BlockingQueuedConnection);
  ASSERT_NE(workerContext, nullptr);
  EXPECT_NE(workerContext, GreenTimerContext::instanceForCurrentThread());
  QSignalSpy fired(timer, &GreenTimer::timeout);
  QMetaObject::invokeMethod(&anchor, [&] { timer->start(0); }, Qt::BlockingQueuedConnection);
  // The worker may fire before this thread starts waiting: wait() only counts later signals.
  EXPECT_TRUE(fired.size() >= 1 || fired.wait(5000));
  EXPECT_EQ(firedIn, &worker);

  QSignalSpy contextGone(workerContext, &QObject::destroyed);
  QMetaObject::invokeMethod(&anchor, [&] { delete timer; anchor.moveToThread(QCoreApplication::instance()->thread()); },
                            Qt::BlockingQueuedConnection);
  worker.quit();
  worker.wait();
  EXPECT_EQ(contextGone.count(), 1);
}

}  // namespace
