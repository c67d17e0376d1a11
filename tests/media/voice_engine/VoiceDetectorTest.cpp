/*
 * Covers the voice activity detector twice: first its likelihood setting and the text made from
 * it, then the detector at work on a processing object. The tests own that object and lend the
 * detector a raw pointer, so it is declared first and destroyed last. init must succeed before a
 * verdict means anything, and a frame has to pass the front end before processAudio is asked about
 * it.
 */
#include <gtest/gtest.h>

#include "media/voice_engine/VoiceDetectorConfig.h"
#include "media/voice_engine/impl/avp_audio/VoiceDetector.h"
#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"

#include "ProcessingTestSignals.h"

using avp_audio::VoiceDetector;

TEST(VoiceDetectorConfigTest, NamesEveryLikelihoodAndUndefinedForOthers) {
  const struct {
    // Held as a plain int so that the table can carry 7 and -1, which the cast in the loop passes
    // on to the config.
    int likelihood;
    const char* name;
  } cases[] = {{0, "Very Low"}, {1, "Low"}, {2, "Moderate"}, {3, "High"}, {7, "Undefined"}, {-1, "Undefined"}};
  for (const auto& c : cases) {
    VoiceDetectorConfig config;
    config.setLikelihood(static_cast<VoiceDetectorConfig::Likelihood>(c.likelihood));
    EXPECT_EQ(config.toString(), QStringLiteral("Voice Activity Detector Likelihood: ") + c.name + "\n")
        << c.likelihood;
  }
}

TEST(VoiceDetectorConfigTest, ComparesTheLikelihood) {
  VoiceDetectorConfig a;
  VoiceDetectorConfig b;
  EXPECT_EQ(a.likelihood(), VoiceDetectorConfig::VeryLow);
  EXPECT_TRUE(a == b);
  b.setLikelihood(VoiceDetectorConfig::High);
  EXPECT_TRUE(a != b);
}

TEST(VoiceDetectorTest, ModeIsThreeMinusLikelihoodAndTwoOutsideTheRange) {
  const struct {
    int likelihood;
    int mode;
  } cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {7, 2}, {-1, 2}};
  auto processing = avp_audio::createAudioProcessing();
  ASSERT_TRUE(processing);
  // One detector serves every row, so each init also has to replace the mode left by the row
  // before. Likelihood 0 gives 3 - 0 = 3, while 7 would give -4 and falls back to 2.
  VoiceDetector detector(processing.get());
  for (const auto& c : cases) {
    VoiceDetectorConfig config;
    config.setLikelihood(static_cast<VoiceDetectorConfig::Likelihood>(c.likelihood));
    EXPECT_EQ(VoiceDetector::modeForLikelihood(config.likelihood()), c.mode);
    ASSERT_TRUE(detector.init(config)) << c.likelihood;
    EXPECT_EQ(detector.mode(), c.mode);
  }
}

TEST(VoiceDetectorTest, HasNoStateBeforeInitAndAFreshOneAfterEachInit) {
  auto processing = avp_audio::createAudioProcessing();
  VoiceDetector detector(processing.get());
  EXPECT_FALSE(detector.isInitialized());
  EXPECT_EQ(detector.mode(), -1);
  EXPECT_FALSE(detector.processAudio());
  EXPECT_TRUE(detector.init(VoiceDetectorConfig()));
  EXPECT_TRUE(detector.init(VoiceDetectorConfig()));
  EXPECT_TRUE(detector.isInitialized());
  EXPECT_TRUE(processing->voice_detection()->is_enabled());
}

TEST(VoiceDetectorTest, WithoutAFrontEndInitFails) {
  VoiceDetector detector(nullptr);
  EXPECT_FALSE(detector.init(VoiceDetectorConfig()));
  EXPECT_FALSE(detector.isInitialized());
}

TEST(VoiceDetectorTest, FindsSpeechAndNotSilence) {
  using namespace processing_test;
  auto processing = avp_audio::createAudioProcessing();
  VoiceDetector detector(processing.get());
  ASSERT_TRUE(detector.init(VoiceDetectorConfig()));
  const auto count = [&](const std::vector<float>& signal) {
    int voiced = 0;
    std::vector<float> frame(kFrame);
    // Steps through whole frames; a remainder shorter than kFrame at the end is left out.
    for (size_t offset = 0; offset + kFrame <= signal.size(); offset += kFrame) {
      runFrontEnd(processing.get(), std::vector<float>(signal.begin() + offset, signal.begin() + offset + kFrame));
      // processAudio takes no samples, so its answer concerns the frame that runFrontEnd has just
      // put through the shared processing object.
      voiced += detector.processAudio() ? 1 : 0;
    }
    return voiced;
  };
  EXPECT_EQ(count(std::vector<float>(kRate, 0.0f)), 0);
  EXPECT_GT(count(speechLike(0.3, 2 * kRate)), 100);
}
