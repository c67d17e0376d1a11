#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>
#include <limits>

#include "core/misc/DataProcessingProgressInfo.h"
#include "core/misc/DataProcessingSpeedMeter.h"
#include "core/misc/DataSizeFormatter.h"
#include "core/misc/PercentFormatter.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

TEST(DataProcessingProgressInfoTest, NullValue) {
  const DataProcessingProgressInfo info;
  EXPECT_TRUE(info.isNull());
  EXPECT_EQ(info.progress(), 0.0);
  EXPECT_EQ(info.timeLeftInSeconds(), -1);
  EXPECT_TRUE(info.timeLeftFormatted().isNull());
  EXPECT_TRUE(info.toFormattedString().isEmpty());
  EXPECT_EQ(info.toString(), "DataProcessingProgressInfo[Null]");
}

TEST(DataProcessingProgressInfoTest, ProgressTimeLeftAndTexts) {
  const DataProcessingProgressInfo info(10 * 1048576LL, 20 * 1048576LL, 1572864 + 200000);
  EXPECT_DOUBLE_EQ(info.progress(), 0.5);
  EXPECT_EQ(info.toFormattedString(), "1.69 MB/s - 10.0 MB of 20.0 MB, 5 seconds left");
  EXPECT_EQ(DataProcessingProgressInfo(10 * 1048576LL, 20 * 1048576LL, 0).toFormattedString(), "10.0 MB of 20.0 MB");
  EXPECT_EQ(DataProcessingProgressInfo(1, 2, 3).toString(),
            "DataProcessingProgressInfo[m_bytesDone=1, m_bytesTotal=2, m_bytesPerSecond=3]");
  EXPECT_EQ(DataProcessingProgressInfo(5, 0, 1).progress(), 0.0);
  EXPECT_EQ(DataProcessingProgressInfo(-5, 10, 1).progress(), 0.0);

  const std::pair<qint64, const char*> cases[] = {
      {0, "0 seconds"},    {1, "1 second"},       {59, "59 seconds"}, {60, "1 minute"},  {90, "1 minute"},
      {3599, "59 minutes"}, {3600, "1 hour"},     {7200, "2 hours"},  {86399, "23 hours"}, {86400, "1 day"},
      {100000, "1 day"},   {172800, "2 days"},
  };
  for (const auto& [seconds, text] : cases) {
    const DataProcessingProgressInfo left(0, seconds * 1000, 1000);
    EXPECT_EQ(left.timeLeftInSeconds(), seconds);
    EXPECT_EQ(left.timeLeftFormatted(), text) << seconds;
  }
  EXPECT_EQ(DataProcessingProgressInfo(0, 1999, 1000).timeLeftInSeconds(), 1);  // rounded down
}

TEST(DataProcessingProgressInfoTest, BrokenInvariantsAreLoggedAndGiveMinusOne) {
  {
    LogCapture log;
    const DataProcessingProgressInfo over(30, 20, 5);
    EXPECT_EQ(over.progress(), 1.0);
    EXPECT_EQ(over.timeLeftInSeconds(), -1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "bytesLeft= -10"));
  }
  {
    LogCapture log;
    EXPECT_EQ(DataProcessingProgressInfo(1, 20, -5).timeLeftInSeconds(), -1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "m_bytesPerSecond= -5"));
  }
  LogCapture quiet;
  EXPECT_EQ(DataProcessingProgressInfo(1, 20, 0).timeLeftInSeconds(), -1);
  EXPECT_EQ(quiet.count(), 0);
}

// The meter's one-second tick is run by hand.
class SpeedMeterTest : public ::testing::Test {
 protected:
  DataProcessingSpeedMeter meter;
  QSignalSpy updates{&meter, &DataProcessingSpeedMeter::updated};

  void tick() { ASSERT_TRUE(QMetaObject::invokeMethod(&meter, "shiftSummarizedIncrementsLeft")); }
  bool ticking() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return meter.findChild<QTimer*>() != nullptr;
  }
};

TEST_F(SpeedMeterTest, FirstReportsOnlySetTheBase) {
  meter.onProgress(0, 1000);
  meter.onProgress(100, 1000);
  meter.onProgress(300, 1000);
  EXPECT_EQ(meter.bytesPerSecond(), 200);
  EXPECT_EQ(updates.count(), 3);
  EXPECT_TRUE(ticking());
  tick();
  EXPECT_EQ(meter.bytesPerSecond(), 100);
  EXPECT_EQ(updates.count(), 4);
  EXPECT_EQ(meter.bytesDone(), 300);
  EXPECT_EQ(meter.bytesTotal(), 1000);
  EXPECT_DOUBLE_EQ(meter.progress(), 0.3);
}

TEST_F(SpeedMeterTest, AveragesOverTheLastTenTicks) {
  meter.onProgress(1, 100000);
  for (int i = 1; i <= 10; ++i) {
    meter.onProgress(1 + i * 1000, 100000);
    tick();
  }
  EXPECT_EQ(meter.bytesPerSecond(), 900);  // nine full ticks and the new empty one
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(meter.bytesPerSecond(), 0);
}

TEST_F(SpeedMeterTest, GoingBackAddsNothing) {
  meter.onProgress(500, 1000);
  meter.onProgress(200, 1000);
  meter.onProgress(300, 1000);
  EXPECT_EQ(meter.bytesPerSecond(), 100);
}

TEST_F(SpeedMeterTest, ReachingTheTotalStopsTheTickButKeepsTheSpeed) {
  meter.onProgress(100, 1000);
  meter.onProgress(600, 1000);
  EXPECT_TRUE(ticking());
  meter.onProgress(1000, 1000);
  EXPECT_FALSE(ticking());
  EXPECT_EQ(meter.bytesPerSecond(), 900);
  EXPECT_EQ(meter.toString(), "900 B/s - 0.97 KB of 0.97 KB, 0 seconds left");
}

TEST_F(SpeedMeterTest, SuspendAndReset) {
  meter.onProgress(100, 1000);
  meter.onProgress(600, 1000);
  updates.clear();
  meter.suspend();
  EXPECT_FALSE(ticking());
  EXPECT_EQ(meter.bytesPerSecond(), 0);
  EXPECT_EQ(meter.bytesDone(), 600);
  meter.onProgress(700, 1000);
  EXPECT_EQ(meter.bytesPerSecond(), 100);  // the base was kept
  meter.reset();
  EXPECT_EQ(meter.bytesDone(), 0);
  EXPECT_EQ(meter.bytesTotal(), 0);
  EXPECT_EQ(meter.bytesPerSecond(), 0);
  EXPECT_EQ(updates.count(), 3);
}

TEST_F(SpeedMeterTest, ListenerMayStopTheMeterFromInsideATick) {
  meter.onProgress(100, 1000);
  QObject::connect(&meter, &DataProcessingSpeedMeter::updated, &meter, [this] {
    if (meter.bytesDone() < meter.bytesTotal()) meter.onProgress(1000, 1000);
  });
  QTimer* timer = meter.findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  QSignalSpy ticked(timer, &QTimer::timeout);
  ASSERT_TRUE(ticked.wait(5000));  // the real one-second tick
  EXPECT_FALSE(ticking());
}

TEST(DataSizeFormatterTest, Sizes) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 B"},
      {999, "999 B"},
      {1000, "0.97 KB"},
      {1023, "0.99 KB"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {1024 + 102, "1.09 KB"},
      {1024 + 103, "1.10 KB"},
      {10752, "10.5 KB"},
      {102400, "100 KB"},
      {1048575, "0.99 MB"},
      {1048576, "1.00 MB"},
      {1048576 + 1023, "1.00 MB"},  // only the next lower group counts
      {5LL << 40, "5.00 TB"},
      {std::numeric_limits<qint64>::max(), "7.99 EB"},
  };
  for (const auto& [size, text] : cases) {
    EXPECT_EQ(DataSizeFormatter::format(size), text) << size;
  }
  LogCapture log;
  EXPECT_EQ(DataSizeFormatter::format(-5), "0 B");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid dataSize: -5"));
  EXPECT_EQ(DataSizeFormatter::format(std::numeric_limits<qint64>::min()), "0 B");
  EXPECT_EQ(DataSizeFormatter::toLengthUnit(7), "?");
  EXPECT_EQ(DataSizeFormatter::toLengthUnit(-1), "?");
}

TEST(PercentFormatterTest, Percentages) {
  struct Case {
    double value;
    double total;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, "00.00%"},   {1, 2, "50.00%"},  {1, 8, "12.50%"},  {1, 3, "33.33%"},  {0, 5, "0.00%"},
      {2, 1, "200.00%"},  {2, 3, "66.67%"},  {1, 1000, "0.10%"}, {-1, 8, "-12.50%"},
      {1, 1e-300, "2.14748e+07%"},  // clamped instead of overflowing
      {std::numeric_limits<double>::quiet_NaN(), 1, "0.00%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PercentFormatter::format(c.value, c.total), c.text) << c.value << "/" << c.total;
  }
}

}  // namespace
