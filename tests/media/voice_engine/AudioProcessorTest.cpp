#include <gtest/gtest.h>

#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio/AudioProcessor.h"

#include "ProcessingTestSignals.h"

using avp_audio::AudioProcessor;
using namespace processing_test;

namespace {

VoipConfig configWith(bool echo, bool noise, bool gain) {
  VoipConfig config;
  config.setEchoCancellationEnbled(echo);
  config.setNoiseSuppressionEnbled(noise);
  config.setAutoGainControlEnbled(gain);
  return config;
}

struct Processed {
  std::vector<float> signal;
  int voicedFrames = 0;
};

// Plays `farEndLeft`/`farEndRight` (when given) and captures `nearEnd`, one 10 ms frame each.
Processed run(AudioProcessor& processor, const std::vector<float>& nearEnd,
              const std::vector<float>* farEndLeft = nullptr, const std::vector<float>* farEndRight = nullptr) {
  Processed result;
  for (size_t offset = 0; offset + kFrame <= nearEnd.size(); offset += kFrame) {
    if (farEndLeft) {
      processor.analyzeFrame(stereoFrame(*farEndLeft, farEndRight ? *farEndRight : *farEndLeft, int(offset)));
    }
    DecodedAudioFrame frame = monoFrame(nearEnd, int(offset));
    processor.processFrame(&frame);
    result.voicedFrames += frame.hasVoice() ? 1 : 0;
    appendFrame(result.signal, frame);
  }
  return result;
}

std::vector<float> quantized(const std::vector<float>& signal) {
  std::vector<float> result;
  for (size_t offset = 0; offset + kFrame <= signal.size(); offset += kFrame) {
    appendFrame(result, monoFrame(signal, int(offset)));
  }
  return result;
}

}  // namespace

TEST(AudioProcessorTest, InitializeSetsTheSwitchesFromTheConfiguration) {
  AudioProcessor processor;
  for (int mask = 0; mask < 8; ++mask) {
    ASSERT_TRUE(processor.initialize(configWith(mask & 1, mask & 2, mask & 4)));
    EXPECT_EQ(processor.isEchoCancellationEnabled(), bool(mask & 1));
    EXPECT_EQ(processor.isNoiseSuppressionEnabled(), bool(mask & 2));
    EXPECT_EQ(processor.isGainControlEnabled(), bool(mask & 4));
  }
}

TEST(AudioProcessorTest, WithEverythingOffTheFrameIsStillHighPassedAndVoiceMarked) {
  AudioProcessor processor;
  ASSERT_TRUE(processor.initialize(configWith(false, false, false)));
  const auto tone = quantized(sine(1000, 0.3, kRate / 2) );
  const auto speech = quantized(speechLike(0.3, kRate));
  const auto toneOut = run(processor, tone);
  EXPECT_NE(toneOut.signal, tone);
  EXPECT_NEAR(gainDb(tone, toneOut.signal, kRate / 4, kRate / 2), 0.0, 0.05);
  EXPECT_GT(run(processor, speech).voicedFrames, 50);
  const auto hum = quantized(sine(30, 0.3, kRate));
  EXPECT_LT(gainDb(hum, run(processor, hum).signal, kRate / 2, kRate), -15.0);
}

// A full-scale square wave overshoots after the high-pass filter; the overshoot must saturate at
// the 16-bit limits instead of wrapping around to the other sign.
TEST(AudioProcessorTest, SaturatesInsteadOfWrapping) {
  AudioProcessor processor;
  ASSERT_TRUE(processor.initialize(configWith(false, false, false)));
  std::vector<float> square(kRate / 2);
  for (size_t i = 0; i < square.size(); ++i) {
    square[i] = (i / 240) % 2 == 0 ? 1.0f : -1.0f;
  }
  const auto output = run(processor, square).signal;
  bool reachedTop = false;
  bool reachedBottom = false;
  for (size_t i = 0; i < output.size(); ++i) {
    const size_t sinceEdge = i % 240;
    if (i > 240 && sinceEdge < 20) {
      EXPECT_EQ(output[i] > 0, square[i] > 0) << i;
    }
    reachedTop |= output[i] >= 1.0f;
    reachedBottom |= output[i] <= -32768.0f / 32767.0f;
  }
  EXPECT_TRUE(reachedTop);
  EXPECT_TRUE(reachedBottom);
}

// The measured echo reduction of the whole capture chain, as the engine runs it: speakers play
// far-end speech, the microphone hears its echo 60 ms later at about -10 dB.
TEST(AudioProcessorTest, EchoOfTheFarEndIsLoweredAfterConvergence) {
  const int seconds = 12;
  const auto farEnd = speechLike(0.4, seconds * kRate);
  const auto nearEnd = quantized(echoOf(farEnd, 60, 0.3f));
  const int from = (seconds - 3) * kRate;
  const int to = seconds * kRate;

  AudioProcessor withCanceller;
  ASSERT_TRUE(withCanceller.initialize(configWith(true, false, true)));
  const double cancelled = -gainDb(nearEnd, run(withCanceller, nearEnd, &farEnd).signal, from, to);

  AudioProcessor fullChain;
  ASSERT_TRUE(fullChain.initialize(VoipConfig()));
  const double chain = -gainDb(nearEnd, run(fullChain, nearEnd, &farEnd).signal, from, to);

  AudioProcessor withoutCanceller;
  ASSERT_TRUE(withoutCanceller.initialize(configWith(false, false, true)));
  const double kept = -gainDb(nearEnd, run(withoutCanceller, nearEnd, &farEnd).signal, from, to);

  std::printf("capture chain: echo lowered by %.1f dB (echo canceller), %.1f dB (default chain), %.1f dB (off)\n",
              cancelled, chain, kept);
  EXPECT_GT(cancelled, 10.0);
  EXPECT_GT(chain, 10.0);
  EXPECT_LT(kept, 2.0);
}

// Left and right in opposite phase average to silence: the canceller gets no reference and
// cannot find the echo of the left channel.
TEST(AudioProcessorTest, RenderChannelsAreAveraged) {
  const int seconds = 8;
  const auto farEnd = speechLike(0.4, seconds * kRate);
  std::vector<float> inverted(farEnd.size());
  std::transform(farEnd.begin(), farEnd.end(), inverted.begin(), [](float v) { return -v; });
  const auto nearEnd = quantized(echoOf(farEnd, 60, 0.3f));
  const int from = (seconds - 3) * kRate;
  AudioProcessor processor;
  ASSERT_TRUE(processor.initialize(configWith(true, false, false)));
  EXPECT_LT(-gainDb(nearEnd, run(processor, nearEnd, &farEnd, &inverted).signal, from, seconds * kRate), 3.0);
}

TEST(AudioProcessorTest, StationaryNoiseIsLoweredAndASecondInitializeSwitchesItOff) {
  const auto noise = quantized(whiteNoise(0.03, 4 * kRate));
  AudioProcessor processor;
  ASSERT_TRUE(processor.initialize(VoipConfig()));
  const double suppressed = -gainDb(noise, run(processor, noise).signal, 2 * kRate, 4 * kRate);
  std::printf("capture chain: stationary noise lowered by %.1f dB\n", suppressed);
  EXPECT_GT(suppressed, 12.0);

  ASSERT_TRUE(processor.initialize(configWith(true, false, true)));
  const double kept = -gainDb(noise, run(processor, noise).signal, 2 * kRate, 4 * kRate);
  EXPECT_LT(kept, 2.0);
}

TEST(AudioProcessorTest, OnlyTheFirst480SamplesOfAnOddFrameAreUsed) {
  AudioProcessor processor;
  ASSERT_TRUE(processor.initialize(configWith(false, false, false)));
  DecodedAudioFrame stereo(QList<qint16>(960, 1000), kSamplingRate48000, kStereo, kFrameLength10ms);
  processor.processFrame(&stereo);
  EXPECT_EQ(stereo.dataSize(), 1920);
  EXPECT_NE(stereo.getIntSample(0), 1000);
  EXPECT_EQ(stereo.getIntSample(959), 1000);
  processor.processFrame(nullptr);
}

// A restart of the engine re-initialises the processor; an echo canceller that stays on keeps
// what it learnt about the echo path, so right after the restart it cancels better than a fresh one.
TEST(AudioProcessorTest, EchoCancellerKeepsItsAdaptationAcrossInitialize) {
  const int seconds = 10;
  const auto farEnd = speechLike(0.4, (seconds + 1) * kRate);
  const auto nearEnd = quantized(echoOf(farEnd, 60, 0.3f));
  const std::vector<float> learning(nearEnd.begin(), nearEnd.begin() + seconds * kRate);
  const std::vector<float> learningFar(farEnd.begin(), farEnd.begin() + seconds * kRate);
  const std::vector<float> after(nearEnd.begin() + seconds * kRate, nearEnd.end());
  const std::vector<float> afterFar(farEnd.begin() + seconds * kRate, farEnd.end());

  AudioProcessor restarted;
  ASSERT_TRUE(restarted.initialize(configWith(true, false, true)));
  run(restarted, learning, &learningFar);
  ASSERT_TRUE(restarted.initialize(configWith(true, false, false)));
  const double kept = -gainDb(after, run(restarted, after, &afterFar).signal, 0, kRate / 2);

  AudioProcessor fresh;
  ASSERT_TRUE(fresh.initialize(configWith(true, false, false)));
  const double learning0 = -gainDb(after, run(fresh, after, &afterFar).signal, 0, kRate / 2);
  EXPECT_GT(kept, learning0 + 3.0);
}
