/*
 * Tests the receive side, which keeps one channel per user and channel number and mixes the ready
 * ones into stereo frames of 10 ms. Talkers encode real Opus frames that go in through addFrame;
 * getFrame decodes, mixes and reports levels. A manual clock drives the five-second silence limit,
 * so nothing here waits in real time. A channel yields audio only once its jitter buffer has
 * filled, which is why many cases begin by sending kFramesToBeReady frames.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/time/UtcClock.h"
#include "media/voice_engine/FarEndMicrophoneInfo.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio/UserChanel.h"
#include "media/voice_engine/impl/avp_audio/UserChanels.h"
#include "support/LogCapture.h"

#include "TalkerTestFrames.h"

using avp_audio::UserChanels;

namespace {

// Enough frames to pass the default jitter buffer minimum of 10.
constexpr int kFramesToBeReady = 11;

class UserChanelsTest : public ::testing::Test {
 protected:
  UserChanelsTest() : chanels(offset) {
    chanels.initialize(VoipConfig());
  }

  // The clock stands still while the frames are sent, so a whole batch carries one time stamp and
  // only the sequence numbers tell its frames apart.
  void send(TestTalker& talker, long long userId, int channelId, int count) {
    for (int i = 0; i < count; ++i) {
      chanels.addFrame(userId, channelId, talker.nextFrame());
    }
  }

  // The order of these members matters: the manual clock exists before the channels and outlives
  // them, and offset has its value before the constructor passes it on.
  ManualUtcClock clock;
  int offset = 0;
  UserChanels chanels;
};

}  // namespace

TEST_F(UserChanelsTest, ChanelsAreKeyedByUserAndChanel) {
  TestTalker a;
  TestTalker b;
  send(a, 42, 7, 1);
  send(b, 43, 7, 1);
  EXPECT_EQ(chanels.chanelsCount(), 2);
  send(a, 42, 8, 1);
  // The pair 42 and 7 is known already, so this frame joins its channel and the count stays at
  // three.
  send(a, 42, 7, 1);
  EXPECT_EQ(chanels.chanelsCount(), 3);
}

TEST_F(UserChanelsTest, ChanelsAreCappedPerUserAndInTotal) {
  TestTalker talker;
  // The last three channel numbers exceed the limit for one user, and each loses its single frame.
  for (int channel = 0; channel < UserChanels::kMaxChanelsPerUser + 3; ++channel) {
    send(talker, 1, channel, 1);
  }
  EXPECT_EQ(chanels.chanelsCount(), UserChanels::kMaxChanelsPerUser);

  // With the first user's channels, ten more users than there is room for.
  for (int user = 100; user < 100 + UserChanels::kMaxChanelsCount - UserChanels::kMaxChanelsPerUser + 10; ++user) {
    send(talker, user, 1, 1);
  }
  EXPECT_EQ(chanels.chanelsCount(), UserChanels::kMaxChanelsCount);
  EXPECT_EQ(chanels.refusedFramesCount(), 3 + 10);
}

// Five seconds of silence are time that passed, whatever the wall clock shows meanwhile.
TEST_F(UserChanelsTest, AChangeOfTheWallClockNeitherSilencesNorKeepsAChanel) {
  TestTalker talker;
  send(talker, 1, 1, kFramesToBeReady);
  ASSERT_TRUE(chanels.framesAvailable());
  clock.set(clock.now() + 86'400'000);
  EXPECT_TRUE(chanels.framesAvailable()) << "the clock set a day ahead";
  // This takes back the day added above and one hour more, so the wall clock now reads earlier
  // than when the frames arrived.
  clock.set(clock.now() - 86'400'000 - 3'600'000);
  // Unlike set, advance also moves the elapsed time by which silence is measured.
  clock.advance(5001);
  EXPECT_FALSE(chanels.framesAvailable()) << "five seconds later, the clock set back an hour";
  TestTalker other;
  // Lets a full sweep interval go by, so that a sweep is due when the other talker's frame
  // arrives.
  clock.advance(UserChanels::kSweepIntervalMillis);
  send(other, 2, 1, 1);
  EXPECT_EQ(chanels.chanelsCount(), 1) << "the silent channel is swept away";
}

TEST_F(UserChanelsTest, SilentChanelIsGoneAfterFiveSecondsEvenWithoutMixing) {
  TestTalker talker;
  TestTalker other;
  send(talker, 1, 1, kFramesToBeReady);
  EXPECT_TRUE(chanels.framesAvailable());
  clock.advance(5000);
  EXPECT_TRUE(chanels.framesAvailable());
  // The limit is inclusive: 5000 ms of silence still counts as active, 5001 does not.
  clock.advance(1);
  EXPECT_FALSE(chanels.framesAvailable());
  // Asking for available frames passes over the silent channel but does not remove it.
  EXPECT_EQ(chanels.chanelsCount(), 1);
  // Another user's frame sweeps the silent channel away.
  send(other, 2, 1, 1);
  EXPECT_EQ(chanels.chanelsCount(), 1);
  clock.advance(5001);
  // getFrame sweeps as well and still returns a full frame: 480 samples × 2 channels × 2 bytes =
  // 1920.
  EXPECT_TRUE(chanels.getFrame().dataSize() == 1920);
  EXPECT_EQ(chanels.chanelsCount(), 0);
  // A channel that comes back starts afresh and refills to the minimum first.
  send(talker, 1, 1, 1);
  EXPECT_EQ(chanels.chanelsCount(), 1);
  EXPECT_FALSE(chanels.framesAvailable());
}

TEST_F(UserChanelsTest, ChanelThatIsNotReadyHasNothingAvailable) {
  TestTalker talker;
  // Ten frames only equal the minimum; the eleventh makes the channel ready.
  send(talker, 1, 1, kFramesToBeReady - 1);
  EXPECT_FALSE(chanels.framesAvailable());
  send(talker, 1, 1, 1);
  EXPECT_TRUE(chanels.framesAvailable());
}

// The mix is the saturated sum of what each channel alone decodes, the same on left and right.
TEST_F(UserChanelsTest, TwoReadyChanelsAreSummedIntoStereo) {
  // Equal tones in phase add up to peaks near 40000, beyond the 16-bit limit of 32767, so the mix
  // has to saturate.
  TestTalker a(440, 20000);
  TestTalker b(440, 20000);
  int aloneOffset = 0;
  // Opus is lossy, so the mix cannot be compared with the original tones. These two sets decode
  // the same frames one talker at a time and provide the expected values.
  UserChanels aloneA(aloneOffset);
  UserChanels aloneB(aloneOffset);
  for (UserChanels* set : {&aloneA, &aloneB}) {
    set->initialize(VoipConfig());
  }
  for (int i = 0; i < kFramesToBeReady; ++i) {
    const AudioFrame frameA = a.nextFrame();
    const AudioFrame frameB = b.nextFrame();
    chanels.addFrame(1, 1, frameA);
    chanels.addFrame(2, 1, frameB);
    aloneA.addFrame(1, 1, frameA);
    aloneB.addFrame(2, 1, frameB);
  }
  bool saturated = false;
  for (int round = 0; round < 5; ++round) {
    const DecodedAudioFrame mixed = chanels.getFrame();
    const DecodedAudioFrame onlyA = aloneA.getFrame();
    const DecodedAudioFrame onlyB = aloneB.getFrame();
    ASSERT_EQ(mixed.channelsCount(), kStereo);
    for (int i = 0; i < 960; ++i) {
      // Adding as int keeps the true sum, which 16 bits could not hold.
      const int sum = onlyA.getIntSample(i) + onlyB.getIntSample(i);
      ASSERT_EQ(mixed.getIntSample(i), std::clamp(sum, -32768, 32767)) << round << " " << i;
      saturated |= sum > 32767 || sum < -32768;
    }
    for (int i = 0; i < 480; ++i) {
      ASSERT_EQ(mixed.getIntSample(2 * i), mixed.getIntSample(2 * i + 1));
    }
  }
  // Without a single sum out of range, the comparison above would never have tested the clamping.
  EXPECT_TRUE(saturated);
}

// A talker who stops sending (or disappears) must not hold the others back: the mix keeps
// coming with the remaining talker's audio and the silent one contributes nothing.
TEST_F(UserChanelsTest, SilentOrVanishedUserDoesNotStallTheMix) {
  TestTalker steady(440, 8000);
  TestTalker quitter(1000, 8000);
  send(steady, 1, 1, kFramesToBeReady);
  send(quitter, 2, 1, kFramesToBeReady);
  // 200 ticks of 10 ms are two seconds, less than the silence limit, so the quitter's channel
  // stays in place with its 110 ms of audio long used up.
  for (int tick = 0; tick < 200; ++tick) {
    clock.advance(10);
    send(steady, 1, 1, 1);
    ASSERT_TRUE(chanels.framesAvailable()) << tick;
    const DecodedAudioFrame mixed = chanels.getFrame();
    ASSERT_FALSE(mixed.isEmpty()) << tick;
    if (tick > 50) {
      ASSERT_GT(mixed.estimateSignalLevel(), 0.5) << tick;
    }
  }
  // This pause is too long for both talkers; after the steady one's next frame only its own
  // channel is left.
  clock.advance(5001);
  send(steady, 1, 1, 1);
  EXPECT_EQ(chanels.chanelsCount(), 1);
}

TEST_F(UserChanelsTest, ClearRemovesEveryChanel) {
  TestTalker talker;
  send(talker, 1, 1, kFramesToBeReady);
  chanels.clear();
  EXPECT_EQ(chanels.chanelsCount(), 0);
  EXPECT_FALSE(chanels.framesAvailable());
  const DecodedAudioFrame afterClear = chanels.getFrame();
  EXPECT_TRUE(afterClear.isEmpty());
  // clear keeps the settings, so a new channel can be created without another initialize.
  send(talker, 1, 1, 1);
  EXPECT_EQ(chanels.chanelsCount(), 1);
}

TEST_F(UserChanelsTest, BadJitterBufferSettingsRefuseEveryNewChanel) {
  VoipConfig config;
  config.jitterBufferConfig().setMinJitterBufferFramesCount(20);
  // The minimum must be below the maximum; equal values are refused.
  config.jitterBufferConfig().setMaxJitterBufferFramesCount(20);
  chanels.initialize(config);
  TestTalker talker;
  // The second round shows that a failed channel is not kept: the next frame tries to create it
  // again and logs the same messages.
  for (int attempt = 0; attempt < 2; ++attempt) {
    LogCapture log;
    send(talker, 1, 1, 1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Can't create jitter buffer."));
    EXPECT_TRUE(log.contains(QtCriticalMsg, "User chanel initialization failed."));
    EXPECT_TRUE(log.contains(QtWarningMsg, "Min and max buffer sizes are incorrect"));
  }
  EXPECT_EQ(chanels.chanelsCount(), 0);
}

TEST_F(UserChanelsTest, LevelReportsOfDecodedFramesAreForwarded) {
  QSignalSpy levels(&chanels, &UserChanels::farEndMicrophoneSignalLevelEstimated);
  TestTalker talker(440, 16000);
  send(talker, 42, 3, kFramesToBeReady);
  // One mix decodes one frame of the only channel, hence exactly one report.
  chanels.getFrame();
  ASSERT_EQ(levels.size(), 1);
  const auto info = levels.first().first().value<FarEndMicrophoneInfo>();
  EXPECT_EQ(info.userId(), 42);
  EXPECT_EQ(info.chanelId(), 3);
  EXPECT_GT(info.signalLevel(), 0.5);
}

TEST(UserChanelTest, ActiveForFiveSecondsAfterInitializationOrLastFrame) {
  ManualUtcClock clock;
  int offset = 0;
  avp_audio::UserChanel chanel(5, 77, offset);
  // The five seconds start with initialize; before that the channel is inactive.
  EXPECT_FALSE(chanel.isActive());
  ASSERT_TRUE(chanel.initialize(JitterBufferConfig()));
  EXPECT_EQ(chanel.chanelId(), 5);
  EXPECT_EQ(chanel.userId(), 77);
  EXPECT_NE(chanel.jitterBuffer(), nullptr);
  clock.advance(5000);
  EXPECT_TRUE(chanel.isActive());
  TestTalker talker;
  chanel.addFrame(talker.nextFrame());
  // The frame restarted the period, so the channel is still active 10000 ms after initialization.
  clock.advance(5000);
  EXPECT_TRUE(chanel.isActive());
  clock.advance(1);
  EXPECT_FALSE(chanel.isActive());
}
