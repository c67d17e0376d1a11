#include <gtest/gtest.h>

#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/impl/avp_audio_mixer/AudioMixer.h"
#include "support/LogCapture.h"

using avp_audio_mixer::AudioMixer;

namespace {

DecodedAudioFrame constantFrame(qint16 value, bool voice = false) {
  DecodedAudioFrame frame(QList<qint16>(480, value), kSamplingRate48000, kMono, kFrameLength10ms);
  frame.setVoice(voice);
  return frame;
}

}  // namespace

TEST(AudioMixerTest, WithoutSourcesMixIsSilenceMarkedEmpty) {
  AudioMixer mixer;
  const DecodedAudioFrame stereo = mixer.mix(true);
  EXPECT_TRUE(stereo.isEmpty());
  EXPECT_EQ(stereo.channelsCount(), kStereo);
  EXPECT_EQ(stereo.dataSize(), 1920);
  const DecodedAudioFrame mono = mixer.mix(false);
  EXPECT_TRUE(mono.isEmpty());
  EXPECT_EQ(mono.channelsCount(), kMono);
  EXPECT_EQ(mono.dataSize(), 960);
}

TEST(AudioMixerTest, SumsWithRoundingAndSaturation) {
  const struct {
    QList<qint16> values;
    qint16 expected;
  } cases[] = {{{20000, 20000}, 32767},   {{-20000, -20000}, -32768}, {{3, -3}, 0},
               {{100, 200, -50}, 250},    {{32767, 1}, 32767},        {{-32768, 32767, 1}, 0},
               {{12000, 12000, 12000}, 32767}};
  for (const auto& c : cases) {
    AudioMixer mixer;
    for (int i = 0; i < c.values.size(); ++i) {
      mixer.addAudioFrame({100 + i, 1}, constantFrame(c.values[i]));
    }
    const DecodedAudioFrame mixed = mixer.mix(false);
    EXPECT_FALSE(mixed.isEmpty());
    EXPECT_EQ(mixed.getIntSample(0), c.expected) << c.values.size() << " sources starting " << c.values[0];
    EXPECT_EQ(mixed.getIntSample(479), c.expected) << c.values.size() << " sources starting " << c.values[0];
  }
}

TEST(AudioMixerTest, FloatToSampleRoundsHalfAwayFromZeroAndSaturates) {
  const struct {
    float value;
    short expected;
  } cases[] = {{1.5f, 2},         {-1.5f, -2},         {1.49f, 1},        {-1.49f, -1},         {0.0f, 0},
               {40000.0f, 32767}, {32766.5f, 32767},  {32766.4f, 32766}, {-32767.5f, -32768}, {-32767.4f, -32767},
               {-40000.0f, -32768}};
  for (const auto& c : cases) {
    EXPECT_EQ(AudioMixer::FloatS16ToS16(c.value), c.expected) << c.value;
  }
}

// A user who sent one frame and then went quiet (or vanished) takes part in exactly one mix and
// never holds the others back.
TEST(AudioMixerTest, AStoredFrameTakesPartInExactlyOneMix) {
  AudioMixer mixer;
  mixer.addAudioFrame({1, 1}, constantFrame(1000));
  mixer.addAudioFrame({2, 1}, constantFrame(10));
  EXPECT_EQ(mixer.mix(false).getIntSample(0), 1010);
  for (int round = 0; round < 3; ++round) {
    mixer.addAudioFrame({2, 1}, constantFrame(qint16(20 + round)));
    EXPECT_EQ(mixer.mix(false).getIntSample(7), 20 + round);
  }
  const DecodedAudioFrame silent = mixer.mix(false);
  EXPECT_FALSE(silent.isEmpty());
  EXPECT_EQ(silent.getIntSample(0), 0);
  EXPECT_EQ(mixer.sourcesCount(), 2);
  mixer.removeAudioFramesSource({1, 1});
  mixer.removeAudioFramesSource({9, 9});
  EXPECT_EQ(mixer.sourcesCount(), 1);
}

TEST(AudioMixerTest, SourcesAreKeyedByUserAndChannel) {
  AudioMixer mixer;
  mixer.addAudioFrame({1, 1}, constantFrame(1));
  mixer.addAudioFrame({1, 2}, constantFrame(2));
  mixer.addAudioFrame({2, 1}, constantFrame(4));
  mixer.addAudioFrame({1, 1}, constantFrame(8));
  EXPECT_EQ(mixer.sourcesCount(), 3);
  EXPECT_EQ(mixer.mix(false).getIntSample(0), 14);
}

TEST(AudioMixerTest, VoiceFlagComesFromAnyContributingSource) {
  AudioMixer mixer;
  mixer.addAudioFrame({1, 1}, constantFrame(0));
  mixer.addAudioFrame({2, 1}, constantFrame(0));
  EXPECT_FALSE(mixer.mix(true).hasVoice());
  mixer.addAudioFrame({1, 1}, constantFrame(0));
  mixer.addAudioFrame({2, 1}, constantFrame(5, true));
  EXPECT_TRUE(mixer.mix(true).hasVoice());
  // The voiced frame was used up: a cleared frame does not carry its flag on.
  mixer.addAudioFrame({1, 1}, constantFrame(0));
  EXPECT_FALSE(mixer.mix(true).hasVoice());
}

TEST(AudioMixerTest, StereoRepeatsEverySampleLeftThenRight) {
  AudioMixer mixer;
  QList<qint16> ramp(480);
  for (int i = 0; i < 480; ++i) {
    ramp[i] = qint16(i - 240);
  }
  mixer.addAudioFrame({7, 3}, DecodedAudioFrame(ramp, kSamplingRate48000, kMono, kFrameLength10ms));
  const DecodedAudioFrame stereo = mixer.mix(true);
  ASSERT_EQ(stereo.channelsCount(), kStereo);
  ASSERT_EQ(stereo.samlesCount(), 960);
  for (int i = 0; i < 480; ++i) {
    ASSERT_EQ(stereo.getIntSample(2 * i), ramp[i]);
    ASSERT_EQ(stereo.getIntSample(2 * i + 1), ramp[i]);
  }
}

TEST(AudioMixerTest, MonoToStereoRefusesFramesThatAreNotMono) {
  LogCapture log;
  DecodedAudioFrame stereo(QList<qint16>(960, 9), kSamplingRate48000, kStereo, kFrameLength10ms);
  AudioMixer::monoToStereo(&stereo);
  EXPECT_TRUE(log.contains(QtWarningMsg, "Number of chanels should be equal to 1."));
  EXPECT_EQ(stereo.dataSize(), 1920);
  EXPECT_EQ(stereo.getIntSample(1), 9);
}
