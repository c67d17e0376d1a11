// The sharer's bit-rate rule and its limit on forced key frames.
#include <gtest/gtest.h>

#include <QSize>

#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "views/screen_sharer/impl/ScreenSharerKeyFrameRequester.h"

namespace screen_sharer_test {

using screen_sharer_impl::ScreenSharerKeyFrameRequester;

TEST(ScreenSharerBitrateTest, FollowsTheAreaAndTheQualityWithinBounds) {
  struct Case {
    QSize size;
    int quality;
    int kbps;
  };
  // The rate is 2000 at 1280 x 720 and quality 60 and grows with the area: 1440 x 900 has 1.40625
  // times the pixels, 2812.5, rounded to 2813. Quality 100 doubles it, 20 takes 0.4 of it, and 0
  // counts as 60. The result is held between 300 and 40000: 640 x 480 at 20 would give 267, and
  // 5120 x 2880 at 100 would give 64000.
  const Case cases[] = {
      {QSize(1280, 720), 60, 2000},  {QSize(1920, 1080), 60, 4500},  {QSize(1440, 900), 60, 2813},
      {QSize(1920, 1080), 100, 9000}, {QSize(3840, 2160), 100, 36000}, {QSize(5120, 2880), 100, 40000},
      {QSize(1280, 720), 20, 800},   {QSize(640, 480), 20, 300},     {QSize(100, 100), 20, 300},
      {QSize(1280, 720), 0, 2000},   {QSize(1280, 720), 40, 1400},   {QSize(1280, 720), 80, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " at " << c.quality);
    EXPECT_EQ(screen_sharer_impl::bitrateForSizeInPixels(c.size, c.quality), c.kbps);
  }
}

TEST(ScreenSharerKeyFrameRequesterTest, OneKeyFramePerPeriodHoweverManyViewersAsk) {
  ManualUtcClock clock;
  const qint64 start = clock.now();
  ScreenSharerKeyFrameRequester requester(nullptr, 5, nullptr);
  QList<qint64> forcedAt;
  QObject::connect(&requester, &ScreenSharerKeyFrameRequester::keyFrameRequested,
                   [&] { forcedAt.append(clock.now() - start); });
  // The request at 0 is served at once, the one at 100 waits until 4000, the one at 5000 until
  // 8000, and 12500 is late enough to be served at once. Times must be multiples of the master
  // interval, or the loop never meets them.
  const QMap<qint64, qint64> requests = {{0, 5}, {100, 5}, {300, 6 /* other room */}, {5000, 5}, {12500, 5}};
  GreenTimerContext* context = GreenTimerContext::instanceForCurrentThread();
  for (qint64 t = 0; t <= 14000; t += GreenTimerContext::kMasterIntervalMillis) {
    // advance() takes a difference, so this moves the clock to exactly start + t.
    clock.advance(start + t - clock.now());
    context->onService();
    if (requests.contains(t)) {
      requester.onNetworkMessage(KeyFrameForScreenSharingRequiredEvent(requests.value(t)));
    }
  }
  ASSERT_EQ(forcedAt.size(), 4);
  EXPECT_EQ(forcedAt[0], 0);
  EXPECT_NEAR(forcedAt[1], 4000, GreenTimerContext::kMasterIntervalMillis);
  EXPECT_NEAR(forcedAt[2], 8000, 2 * GreenTimerContext::kMasterIntervalMillis);
  EXPECT_EQ(forcedAt[3], 12500);
}

}  // namespace screen_sharer_test
