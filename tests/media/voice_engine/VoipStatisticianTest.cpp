/*
 * Checks how call statistics are gathered and published. Reports about frames and levels change
 * internal state, and a service timer tick turns that state into a new VoipStats snapshot and
 * signals it; before the first tick the snapshot is null. Most tests call the tick themselves to
 * decide where a period ends, and use a manual clock to decide how old a report is. The map of
 * remote microphones and the text forms are tested on their own first.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"
#include "media/voice_engine/impl/VoipStatistician.h"

using avp_voip_impl::VoipStatistician;

TEST(FarEndMicrophoneInfoMapTest, KeepsOneEntryPerUserAndChannelInOrder) {
  FarEndMicrophoneInfoMap map;
  map.insert(FarEndMicrophoneInfo(5, 2, 0.6, true, 100));
  map.insert(FarEndMicrophoneInfo(5, 1, 0.3, false, 100));
  map.insert(FarEndMicrophoneInfo(4, 7, 0.9, true, 100));
  map.insert(FarEndMicrophoneInfo(6, 0, 0.8, true, 100));
  // A user can have several channels, and the loudest one counts: the larger of 0.3 and 0.6. An
  // unknown user reads as 0.
  EXPECT_DOUBLE_EQ(map.microphoneSignalLevelByUserId(5), 0.6);
  EXPECT_EQ(map.microphoneSignalLevelByUserId(99), 0.0);

  map.insert(FarEndMicrophoneInfo(5, 2, 0.1, false, 200));
  const QList<FarEndMicrophoneInfo> user5 = map.findByUserId(5);
  ASSERT_EQ(user5.size(), 2);
  EXPECT_EQ(user5[0].chanelId(), 1);
  EXPECT_EQ(user5[1].chanelId(), 2);
  EXPECT_DOUBLE_EQ(user5[1].signalLevel(), 0.1) << "the newer report replaces the older";
  // Channel 2 has dropped from 0.6 to 0.1, so channel 1 with 0.3 is now the loudest. The maximum
  // must follow the current entries and not remember an old peak.
  EXPECT_DOUBLE_EQ(map.microphoneSignalLevelByUserId(5), 0.3);

  map.remove(5, 1);
  // Channel 9 was not inserted for this user; removing it changes nothing.
  map.remove(5, 9);
  EXPECT_EQ(map.findByUserId(5).size(), 1);
  // Five inserts, one of them a replacement, and one effective removal leave three. The text below
  // lists them by user and then channel, not in the order of insertion.
  EXPECT_EQ(map.size(), 3);
  EXPECT_EQ(map.toString(),
            "FarEndMicrophoneInfoMap[FarEndMicrophoneInfo[m_userId=4, m_chanelId=7, m_signalLevel=0.9, "
            "m_hasVoice=true, m_localTimeStampUtcInMillis=100], FarEndMicrophoneInfo[m_userId=5, m_chanelId=2, "
            "m_signalLevel=0.1, m_hasVoice=false, m_localTimeStampUtcInMillis=200], FarEndMicrophoneInfo[m_userId=6, "
            "m_chanelId=0, m_signalLevel=0.8, m_hasVoice=true, m_localTimeStampUtcInMillis=100]]");
}

TEST(FarEndMicrophoneInfoMapTest, ExtremeIdsStayApart) {
  FarEndMicrophoneInfoMap map;
  map.insert(FarEndMicrophoneInfo(std::numeric_limits<qint64>::min(), std::numeric_limits<int>::min(), 0.2, 0, 1));
  // Ids at both ends of their ranges would collide or overflow if the key were packed into fewer
  // bits or compared by subtraction.
  map.insert(FarEndMicrophoneInfo(std::numeric_limits<qint64>::max(), std::numeric_limits<int>::max(), 0.7, 0, 1));
  EXPECT_DOUBLE_EQ(map.microphoneSignalLevelByUserId(std::numeric_limits<qint64>::min()), 0.2);
  EXPECT_DOUBLE_EQ(map.microphoneSignalLevelByUserId(std::numeric_limits<qint64>::max()), 0.7);
}

TEST(VoipStatsTest, NullValuesAndTextForms) {
  EXPECT_TRUE(VoipStats().isNull());
  EXPECT_EQ(VoipStats().toString(), "VoipStats[Null]");
  EXPECT_TRUE(FarEndMicrophoneInfo().isNull());
  EXPECT_EQ(FarEndMicrophoneInfo().toString(), "FarEndMicrophoneInfo[Null]");

  FarEndMicrophoneInfoMap map;
  map.insert(FarEndMicrophoneInfo(1, 2, 1.0 / 3.0, true, 42));
  // Shows the number format: up to six significant digits, with an exponent for small values, so
  // 1/3 prints as 0.333333 and 1e-7 as 1e-07. The frame counts {1, 2} do not appear in the text.
  const VoipStats stats({1, 2}, 0.5, 1e-7, map);
  EXPECT_FALSE(stats.isNull());
  EXPECT_EQ(stats.toString(),
            "VoipStats[m_nearEndMicrophoneSignalLevel=0.5, m_nearEndSpeakerSignalLevel=1e-07, "
            "m_farEndMicrophoneInfoMap=FarEndMicrophoneInfoMap[FarEndMicrophoneInfo[m_userId=1, m_chanelId=2, "
            "m_signalLevel=0.333333, m_hasVoice=true, m_localTimeStampUtcInMillis=42]]]");
}

class VoipStatisticianTest : public ::testing::Test {
 protected:
  // Declared before the statistician, so the manual clock is in place when that is constructed and
  // is still there when it is destroyed.
  ManualUtcClock clock;
  VoipStatistician statistician;
};

TEST_F(VoipStatisticianTest, PublishesNothingBeforeTheFirstTick) {
  EXPECT_TRUE(statistician.voipStats().isNull());
  EXPECT_EQ(statistician.voipStats().toString(), "VoipStats[Null]");
}

TEST_F(VoipStatisticianTest, CountsFarEndFramesPerPeriod) {
  QSignalSpy changed(&statistician, &VoipStatistician::voipStatsChanged);
  for (int i = 0; i < 3; ++i) {
    statistician.onFarEndAudioFrame();
  }
  statistician.onServiceTimerTimeout();
  ASSERT_EQ(changed.count(), 1);
  QList<int> counts = statistician.voipStats().farEndFramesCounts();
  // The list has 100 periods from the first tick on, oldest first, with the period just ended at
  // the back.
  ASSERT_EQ(counts.size(), 100);
  EXPECT_EQ(counts.last(), 3);

  statistician.onFarEndAudioFrame();
  statistician.onServiceTimerTimeout();
  counts = statistician.voipStats().farEndFramesCounts();
  ASSERT_EQ(counts.size(), 100);
  // The second tick moved the earlier 3 one place towards the front and started a fresh count, so
  // the new period shows 1 and not 4.
  EXPECT_EQ(counts[98], 3);
  EXPECT_EQ(counts[99], 1);

  // 150 empty periods exceed the window of 100, so both earlier counts have left it.
  for (int i = 0; i < 150; ++i) {
    statistician.onServiceTimerTimeout();
  }
  EXPECT_EQ(statistician.voipStats().farEndFramesCounts(), QList<int>(100, 0)) << "old periods roll out";
}

TEST_F(VoipStatisticianTest, LevelsAreClampedAndKeptBetweenReports) {
  const struct {
    double reported;
    double stored;
  } cases[] = {{1.7, 1.0}, {-0.2, 0.0}, {0.42, 0.42}, {std::nan(""), 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    statistician.onNearEndMicrophoneSignalLevelEstimated(c.reported);
    statistician.onNearEndSpeakerSignalLevelEstimated(c.reported);
    statistician.onServiceTimerTimeout();
    EXPECT_DOUBLE_EQ(statistician.voipStats().nearEndMicrophoneSignalLevel(), c.stored);
    EXPECT_DOUBLE_EQ(statistician.voipStats().nearEndSpeakerSignalLevel(), c.stored);
  }
  // No level was reported since the NaN row, so this tick publishes the stored 0.0 again.
  statistician.onServiceTimerTimeout();
  EXPECT_DOUBLE_EQ(statistician.voipStats().nearEndMicrophoneSignalLevel(), 0.0);
}

TEST_F(VoipStatisticianTest, RemoteMicrophonesExpireHalfASecondAfterTheirLastReport) {
  // The stamp must come from MonotonicClock, although the entry's text form calls the field a UTC
  // time; expiry compares it with the same clock.
  statistician.onFarEndMicrophoneSignalLevelEstimated(FarEndMicrophoneInfo(5, 1, 0.3, true, MonotonicClock::nowMillis()));
  statistician.onFarEndMicrophoneSignalLevelEstimated(FarEndMicrophoneInfo(5, 2, 0.6, true, MonotonicClock::nowMillis()));
  statistician.onServiceTimerTimeout();
  EXPECT_DOUBLE_EQ(statistician.voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(5), 0.6);
  EXPECT_EQ(statistician.voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(6), 0.0);

  clock.advance(500);
  // Renews channel 1 alone. Channel 2 is now exactly 500 ms old and still counts, so the louder
  // 0.6 stands.
  statistician.onFarEndMicrophoneSignalLevelEstimated(FarEndMicrophoneInfo(5, 1, 0.3, true, MonotonicClock::nowMillis()));
  statistician.onServiceTimerTimeout();
  EXPECT_DOUBLE_EQ(statistician.voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(5), 0.6)
      << "exactly 500 ms old still counts";

  // Channel 2 reaches 501 ms and drops out, while channel 1 is 1 ms old, which leaves 0.3.
  clock.advance(1);
  statistician.onServiceTimerTimeout();
  EXPECT_DOUBLE_EQ(statistician.voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(5), 0.3);

  // Channel 1 is now 601 ms old and goes too. The user's level reads 0 and the entry itself is
  // gone from the map.
  clock.advance(600);
  statistician.onServiceTimerTimeout();
  EXPECT_EQ(statistician.voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(5), 0.0);
  EXPECT_TRUE(statistician.voipStats().farEndMicrophoneInfoMap().isEmpty());
}

// Half a second is time that passed: a wall clock set ahead does not silence a user just heard,
// and one set back does not keep one heard long ago.
TEST_F(VoipStatisticianTest, AChangeOfTheWallClockNeitherExpiresNorKeepsARemoteMicrophone) {
  statistician.onFarEndMicrophoneSignalLevelEstimated(FarEndMicrophoneInfo(5, 1, 0.3, true, MonotonicClock::nowMillis()));
  clock.set(clock.now() + 86'400'000);
  statistician.onServiceTimerTimeout();
  EXPECT_DOUBLE_EQ(statistician.voipStats().farEndMicrophoneInfoMap().microphoneSignalLevelByUserId(5), 0.3)
      << "the clock set a day ahead";
  clock.set(clock.now() - 86'400'000 - 3'600'000);
  // Adds 501 ms of elapsed time, just past the limit, although the wall clock now reads earlier
  // than at the report.
  clock.advance(501);
  statistician.onServiceTimerTimeout();
  EXPECT_TRUE(statistician.voipStats().farEndMicrophoneInfoMap().isEmpty()) << "half a second later, set back an hour";
}

TEST_F(VoipStatisticianTest, ItsOwnTimerPublishes) {
  QSignalSpy changed(&statistician, &VoipStatistician::voipStatsChanged);
  // The wait runs the event loop, without which the timer could not fire. It also bounds the
  // timer's period: a first tick later than two seconds fails here.
  ASSERT_TRUE(changed.wait(2000));
  EXPECT_FALSE(statistician.voipStats().isNull());
}
