/*
 * Pins down the engine configuration as a value: its defaults, its equality and its text form. The
 * equality test moves one setting at a time away from its default and back, and compares with a
 * freshly built configuration both times, so it relies on the defaults that the first test fixes.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include "media/voice_engine/VoipConfig.h"

TEST(VoipConfigTest, Defaults) {
  const VoipConfig config;
  EXPECT_TRUE(config.isAutoGainControllEnabled());
  EXPECT_TRUE(config.isNoiseSuppressionEnabled());
  EXPECT_TRUE(config.isEchoCancellationEnbled());
  EXPECT_TRUE(config.isResidualEchoDetectorEnabled());
  EXPECT_TRUE(config.isHighPassFilterEnabled());
  EXPECT_TRUE(config.isVoiceActivityDetectorEnabled());
  EXPECT_FALSE(config.isLevelEstimatorEnabled());
  EXPECT_EQ(config.voiceDetectionConfig().likelihood(), VoiceDetectorConfig::VeryLow);
  EXPECT_EQ(config.jitterBufferConfig().minJitterBufferFramesCount(), 10);
  EXPECT_EQ(config.jitterBufferConfig().maxJitterBufferFramesCount(), 100);
  EXPECT_EQ(config.audioEncoderConfig().opusEncoderConfig().bitPerSecRate(), 48000);
  EXPECT_TRUE(config == VoipConfig());
  EXPECT_FALSE(config != VoipConfig());
}

// Every part the settings can change makes two configurations differ, and only while it differs.
TEST(VoipConfigTest, EachFieldTakesPartInEquality) {
  const struct {
    const char* name;
    // The flag means "at the default", not "enabled". Settings that are off by default invert it:
    // for the level estimator, false calls setLevelEstimatorEnabled(true), which is the departure
    // from the default. A new entry must follow this, or the loop's expectations turn round. The
    // nested jitter buffer and encoder settings are changed in place through the references their
    // getters return.
    std::function<void(VoipConfig&, bool)> set;
  } fields[] = {
      {"gain control", [](VoipConfig& c, bool v) { c.setAutoGainControlEnbled(v); }},
      {"noise suppression", [](VoipConfig& c, bool v) { c.setNoiseSuppressionEnbled(v); }},
      {"echo cancellation", [](VoipConfig& c, bool v) { c.setEchoCancellationEnbled(v); }},
      {"residual echo", [](VoipConfig& c, bool v) { c.setResidualEchoDetectorEnabled(v); }},
      {"high-pass", [](VoipConfig& c, bool v) { c.setHighPassFilterEnabled(v); }},
      {"voice activity", [](VoipConfig& c, bool v) { c.setVoiceActivityDetectorEnabled(v); }},
      {"level estimator", [](VoipConfig& c, bool v) { c.setLevelEstimatorEnabled(!v); }},
      {"jitter maximum",
       [](VoipConfig& c, bool v) { c.jitterBufferConfig().setMaxJitterBufferFramesCount(v ? 100 : 101); }},
      {"jitter minimum",
       [](VoipConfig& c, bool v) { c.jitterBufferConfig().setMinJitterBufferFramesCount(v ? 10 : 5); }},
      {"encoder", [](VoipConfig& c, bool v) { c.audioEncoderConfig().opusEncoderConfig().setConstantBitrateEnabled(!v); }},
  };
  for (const auto& field : fields) {
    VoipConfig changed;
    field.set(changed, false);
    // Both operators are checked, so that one cannot drift from the other when a field is added.
    EXPECT_FALSE(changed == VoipConfig()) << field.name;
    EXPECT_TRUE(changed != VoipConfig()) << field.name;
    field.set(changed, true);
    EXPECT_TRUE(changed == VoipConfig()) << field.name;
  }
}

TEST(VoipConfigTest, TextShowsFourSwitchesThenEncoderAndJitterBuffer) {
  VoipConfig config;
  QStringList lines = config.toString().split('\n');
  // Stops the test before the indexing below could run past the end: four switches, the encoder
  // and the jitter buffer make at least six lines.
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], "Level Estimator Enabled:false");
  EXPECT_EQ(lines[1], "High Pass Filter Enabled:true");
  EXPECT_EQ(lines[2], "Voice Activity Detector Enabled:true");
  EXPECT_EQ(lines[3], "Echo Cancellation Enabled:true");
  EXPECT_EQ(lines[4], "Audio Encoder: " + config.audioEncoderConfig().toString());
  // Matched from the end and not by line number, so the jitter buffer text may span several lines.
  EXPECT_TRUE(config.toString().endsWith("Jitter Buffer:" + config.jitterBufferConfig().toString()));

  config.setEchoCancellationEnbled(false);
  config.setAutoGainControlEnbled(true);
  config.setNoiseSuppressionEnbled(false);
  lines = config.toString().split('\n');
  EXPECT_EQ(lines[3], "Echo Cancellation Enabled:false");
  // The text leaves out noise suppression although it takes part in equality, so two
  // configurations with the same text can still be unequal.
  EXPECT_FALSE(config.toString().contains("Noise"));
  EXPECT_FALSE(config.toString().contains("Likelihood"));
}
