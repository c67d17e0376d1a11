// The window of chunk requests in flight: how it opens, closes, expires and scales chunks.
#include <gtest/gtest.h>

#include "ManualTime.h"
#include "network/AntiCongestionQueue.h"

// The spacing and the age of requests are exact numbers here, because the clock moves only when a
// test moves it. The queues are locals of the tests and are destroyed before the clock.
class AntiCongestionQueueTest : public ::testing::Test {
 protected:
  // Appends requests with the given pause before each; returns the last id used.
  int appendEvery(AntiCongestionQueue& queue, int count, qint64 pauseMillis) {
    for (int i = 0; i < count; ++i) {
      // The pause also precedes the first append, where it cannot matter to an empty queue. A jump
      // serves no timers, so no entry expires while the window is being filled.
      time.jump(pauseMillis);
      queue.append(RequestInfo(++lastId));
    }
    return lastId;
  }

  ManualTime time;
  int lastId = 0;
};

// A queue is full once its entries reach the capacity: one entry against 1.2 leaves room, while
// the second append opens the window to 1.4 and two entries exceed that.
TEST_F(AntiCongestionQueueTest, StartsWithOneRequestInFlightAndOpensOnFastResponses) {
  AntiCongestionQueue queue;
  EXPECT_FALSE(queue.isFull());
  queue.append(RequestInfo(1));
  EXPECT_DOUBLE_EQ(queue.capacity(), 1.2);
  EXPECT_FALSE(queue.isFull());
  queue.append(RequestInfo(2));
  EXPECT_TRUE(queue.isFull());
}

TEST_F(AntiCongestionQueueTest, SpanOfTheWindowDecidesTheCapacity) {
  struct Case {
    const char* name;
    qint64 pauseMillis;
    // From 1.0, an append moves the capacity by 0.2 up, 0.2 down or not at all. At 300 ms the
    // spans 0, 300 and 600 give 1.2, 1.4, 1.4; at 600 ms the spans 0, 600 and 1200 give 1.2, 1.2,
    // 1.0.
    double capacityAfterThree;
  };
  // The first append always opens (span 0); the others follow the span to the oldest entry.
  const QList<Case> cases = {
      {"fast", 100, 1.6},
      {"600 ms apart: first span 600, then 1200", 600, 1.0},
      {"300 ms apart: spans 300 then 600", 300, 1.4},
      {"1100 ms apart: never below 1", 1100, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AntiCongestionQueue queue;
    appendEvery(queue, 3, c.pauseMillis);
    EXPECT_NEAR(queue.capacity(), c.capacityAfterThree, 1e-9);
  }
}

TEST_F(AntiCongestionQueueTest, SeventyFastAppendsReachTheCeilingAndNeverPassIt) {
  AntiCongestionQueue queue;
  double highest = 0;
  // No time passes between the appends, so each one adds 0.2: 1.0 + 70 * 0.2 = 15.
  for (int i = 0; i < 70; ++i) {
    queue.append(RequestInfo(i));
    highest = qMax(highest, queue.capacity());
  }
  EXPECT_DOUBLE_EQ(queue.capacity(), AntiCongestionQueue::MaxOptimalLimit);
  EXPECT_DOUBLE_EQ(highest, AntiCongestionQueue::MaxOptimalLimit);
  EXPECT_DOUBLE_EQ(queue.dataChunkLengthCorrectionFactor(), 1.01);
}

TEST_F(AntiCongestionQueueTest, ChunkFactorFollowsTheCapacity) {
  struct Case {
    int fastAppends;
    double capacity;
    double factor;
  };
  // r = capacity / 15: above 0.8 grows chunks, below 0.4 shrinks them; the bounds themselves keep.
  const QList<Case> cases = {{0, 1.0, 0.95}, {24, 5.8, 0.95}, {25, 6.0, 1.0}, {55, 12.0, 1.0}, {56, 12.2, 1.01}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fastAppends);
    AntiCongestionQueue queue;
    // 24 appends give 5.8 and r = 0.387, which shrinks; 25 give 6.0 and r = 0.4, which keeps; 56
    // give 12.2 and r = 0.813, which grows.
    for (int i = 0; i < c.fastAppends; ++i) queue.append(RequestInfo(i));
    EXPECT_DOUBLE_EQ(queue.capacity(), c.capacity);
    EXPECT_DOUBLE_EQ(queue.dataChunkLengthCorrectionFactor(), c.factor);
  }
}

TEST_F(AntiCongestionQueueTest, ExpiredRequestsAreDroppedAndCloseTheWindow) {
  AntiCongestionQueue queue;
  appendEvery(queue, 5, 0);
  ASSERT_GT(queue.capacity(), 1.0);
  // Expiry is checked periodically, so an entry can outlive its age by up to one service period.
  // The clock has to be advanced, since a jump would not run the timer.
  time.advance(AntiCongestionQueue::ExpiryAgeMillis + AntiCongestionQueue::ServicePeriodMillis + 100);
  EXPECT_EQ(queue.size(), 0);
  EXPECT_DOUBLE_EQ(queue.capacity(), 1.0);
  EXPECT_TRUE(queue.takeByRequestId(3).isNull());
}

// The spacing and the age of the requests are time that passed, whatever the wall clock shows.
TEST_F(AntiCongestionQueueTest, AChangeOfTheWallClockChangesNeitherTheSpanNorTheAgeOfRequests) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    AntiCongestionQueue queue;
    appendEvery(queue, 1, 0);
    // Moves the UTC reading alone. Measured by it, the span to the first entry would come out near
    // minus an hour or a whole day instead of 100 ms.
    time.setWallClock(time.now() + change.byMillis);
    appendEvery(queue, 2, 100);
    EXPECT_NEAR(queue.capacity(), 1.6, 1e-9) << "three requests 100 ms apart";
    time.advance(AntiCongestionQueue::ServicePeriodMillis + 100);
    EXPECT_EQ(queue.size(), 3) << "none is old yet";
    time.advance(AntiCongestionQueue::ExpiryAgeMillis);
    EXPECT_EQ(queue.size(), 0);
  }
}

TEST_F(AntiCongestionQueueTest, TakeRemovesOnlyTheFirstEntryOfAnId) {
  AntiCongestionQueue queue;
  queue.append(RequestInfo(5));
  time.jump(10);
  queue.append(RequestInfo(5));
  const RequestInfo first = queue.takeByRequestId(5);
  // The 10 ms between the two appends tell the entries apart: the older one is taken first.
  EXPECT_EQ(first.time(), time.monotonicNow() - 10);
  EXPECT_TRUE(queue.containsByRequestId(5));
  EXPECT_FALSE(queue.takeByRequestId(5).isNull());
  EXPECT_FALSE(queue.containsByRequestId(5));
  EXPECT_TRUE(queue.takeByRequestId(5).isNull());
}

// Repeated calls for one owner give the same queue, and as a child it is deleted with that owner.
TEST_F(AntiCongestionQueueTest, InstanceIsOneNamedChildOfTheOwner) {
  QObject owner;
  AntiCongestionQueue* queue = AntiCongestionQueue::instance(&owner);
  EXPECT_EQ(AntiCongestionQueue::instance(&owner), queue);
  EXPECT_EQ(queue->objectName(), QStringLiteral("AntiCongestionQueue"));
  EXPECT_EQ(queue->parent(), &owner);
}
