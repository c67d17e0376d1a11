#include <gtest/gtest.h>

#include "media/voice_engine/AudioGainControlConfig.h"
#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"
#include "media/voice_engine/impl/avp_audio_gain_control/AudioGainControler.h"

#include "ProcessingTestSignals.h"

using avp_audio_gain_control::AudioGainControler;
using namespace processing_test;

TEST(AudioGainControlConfigTest, DefaultsAreTheLibrarys) {
  const AudioGainControlConfig config;
  EXPECT_EQ(config.samplingRateHz, 16000);
  EXPECT_EQ(config.fixedDigitalGainDb, 0.0f);
  EXPECT_FALSE(config.adaptiveDigital.enabled);
  EXPECT_FALSE(config.adaptiveDigital.dryRun);
  EXPECT_EQ(config.adaptiveDigital.noiseEstimator, 1);
  EXPECT_EQ(config.adaptiveDigital.voiceDetectorResetPeriodMs, 1500);
  EXPECT_EQ(config.adaptiveDigital.adjacentSpeechFramesThreshold, 12);
  EXPECT_EQ(config.adaptiveDigital.maxGainChangeDbPerSecond, 3.0f);
  EXPECT_EQ(config.adaptiveDigital.maxOutputNoiseLevelDbfs, -50.0f);
  EXPECT_TRUE(config.adaptiveDigital.sse2Allowed && config.adaptiveDigital.avx2Allowed &&
              config.adaptiveDigital.neonAllowed);
}

TEST(AudioGainControlerTest, FixedGainFactorFollowsTheDecibels) {
  const struct {
    float db;
    float factor;
  } cases[] = {{0.0f, 1.0f}, {6.0f, 1.9953f}, {-6.0f, 0.5012f}, {20.0f, 10.0f}};
  auto processing = avp_audio::createAudioProcessing();
  AudioGainControler controler(processing.get());
  for (const auto& c : cases) {
    AudioGainControlConfig config;
    config.samplingRateHz = 48000;
    config.fixedDigitalGainDb = c.db;
    EXPECT_TRUE(controler.init(config));
    EXPECT_NEAR(controler.fixedGainFactor(), c.factor, 1e-3) << c.db;
  }
  AudioGainControlConfig adaptive;
  adaptive.samplingRateHz = 48000;
  adaptive.adaptiveDigital.enabled = true;
  controler.init(adaptive);
  EXPECT_TRUE(controler.hasAdaptiveDigital());
  controler.notifyAnalogLevel(100);
}

// At unity settings the stage passes ordinary levels and only the limiter acts near full scale.
TEST(AudioGainControlerTest, UnityGainWithLimiterNearFullScale) {
  auto processing = avp_audio::createAudioProcessing();
  AudioGainControler controler(processing.get());
  AudioGainControlConfig config;
  config.samplingRateHz = 48000;
  controler.init(config);
  const auto quiet = sine(440, 0.1, kRate);
  EXPECT_NEAR(gainDb(quiet, runFrontEnd(processing.get(), quiet), kRate / 2, kRate), 0.0, 1.0);
  const auto loud = sine(440, 1.0, kRate);
  EXPECT_LT(gainDb(loud, runFrontEnd(processing.get(), loud), kRate / 2, kRate), -0.8);
}

TEST(AudioGainControlerTest, SwitchedOffLeavesEvenFullScaleAlone) {
  auto processing = avp_audio::createAudioProcessing();
  AudioGainControler controler(processing.get());
  EXPECT_TRUE(controler.isEnabled());
  controler.disable();
  EXPECT_FALSE(controler.isEnabled());
  const auto loud = sine(440, 1.0, kRate / 2);
  EXPECT_LT(maxAbsDifference(loud, runFrontEnd(processing.get(), loud)), 1e-6);
}
