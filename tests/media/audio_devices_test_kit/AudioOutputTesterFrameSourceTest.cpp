/*
 * Pulls frames of the speaker test tone straight from their source, with no audio device involved,
 * and compares them with the tone's formula. The source yields nothing before start(); after it,
 * hasNextAudioFrame() and nextAudioFrame() alternate until the tone has faded out, and another
 * start() begins again.
 */
#include <gtest/gtest.h>

#include <QList>

#include <cmath>
#include <cstring>

#include "media/audio_devices_test_kit/impl/AudioOutputTesterFrameSource.h"

namespace {

using audio_devices_test_kit_impl::AudioOutputTesterFrameSource;

QList<qint16> samplesOf(const QByteArray& frame) {
  QList<qint16> samples(frame.size() / 2);
  // Copies the whole frame, so its size must be even to fit the list.
  std::memcpy(samples.data(), frame.constData(), size_t(frame.size()));
  return samples;
}

TEST(AudioOutputTesterFrameSourceTest, SilentUntilStarted) {
  AudioOutputTesterFrameSource source;
  EXPECT_FALSE(source.hasNextAudioFrame());
  EXPECT_TRUE(source.nextAudioFrame().isEmpty());
}

TEST(AudioOutputTesterFrameSourceTest, TheToneIsStereoOfEqualChannelsAndFollowsItsFormula) {
  AudioOutputTesterFrameSource source;
  source.start();
  ASSERT_TRUE(source.hasNextAudioFrame());
  const QList<qint16> samples = samplesOf(source.nextAudioFrame());
  ASSERT_EQ(samples.size(), 960);
  double amplitude = 32767 * 0.8;
  double phase = 0;
  for (int pair = 0; pair < 480; ++pair) {
    // The expected values are built up step by step, since repeated multiplying and adding in
    // doubles is what makes exact equality possible. The peak can't clip: 26213.6 * 1.2 is about
    // 31456.
    const qint16 expected = qint16(std::trunc(amplitude * (std::sin(phase) + 0.2 * std::sin(0.991 * phase))));
    ASSERT_EQ(samples[2 * pair], expected) << pair;
    ASSERT_EQ(samples[2 * pair + 1], expected) << pair;
    amplitude *= 0.999933;
    phase += 0.0666667;
  }
  EXPECT_EQ(samples[0], 0);
  EXPECT_EQ(samples[1], 0);
}

TEST(AudioOutputTesterFrameSourceTest, EndsOnItsOwnAfterAboutOnePointSevenSeconds) {
  AudioOutputTesterFrameSource source;
  source.start();
  qint64 pairs = 0;
  QByteArray last;
  while (source.hasNextAudioFrame()) {
    last = source.nextAudioFrame();
    pairs += last.size() / 4;
  }
  // 83115 pairs at 48000 Hz last 1.73 s. By the formula above the amplitude has then fallen from
  // 26213.6 to about 100.
  EXPECT_NEAR(double(pairs), 83115.0, 50.0);
  // 83115 pairs are 173 full frames of 480 and 75 pairs more, a last frame of about 300 bytes.
  EXPECT_LT(last.size(), 1920) << "the last frame is cut where the tone ends";
  EXPECT_TRUE(source.nextAudioFrame().isEmpty());
}

TEST(AudioOutputTesterFrameSourceTest, PlayingAgainRestartsAtFullAmplitude) {
  AudioOutputTesterFrameSource source;
  source.start();
  const QByteArray first = source.nextAudioFrame();
  // After 51 frames the amplitude is down to about a fifth, so an equal first frame proves that
  // both amplitude and phase were reset.
  for (int i = 0; i < 50; ++i) source.nextAudioFrame();
  source.start();
  EXPECT_EQ(source.nextAudioFrame(), first);
}

}  // namespace
