/*
 * Checks the text form of the noise suppression settings and runs the suppressor against a real
 * WebRTC front end. In the signal cases a front end is created first and its raw pointer goes to
 * the suppressor, whose settings then act on whatever runFrontEnd sends through that front end.
 * Input and output are compared as a level ratio where suppression is on, and sample by sample
 * where it is off.
 */
#include <gtest/gtest.h>

#include "media/voice_engine/NoiseSuppressorConfig.h"
#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"
#include "media/voice_engine/impl/avp_noise_suppression/NoiseSuppressor.h"
#include "support/LogCapture.h"

#include "ProcessingTestSignals.h"

using avp_noise_suppression::NoiseSuppressor;
using namespace processing_test;

TEST(NoiseSuppressorConfigTest, TextOnOneLineWithBlankForUnknownLevel) {
  EXPECT_EQ(NoiseSuppressorConfig(true, NoiseSuppressorConfig::High, 48000, 1).toString(),
            " Noise suppression enabled: true Noise suppression level: High. Noise suppression sampling rate: "
            "48000 Noise suppression channels count: 1");
  // The full stop belongs to the level's name, so a level without a name leaves two blanks in a
  // row.
  EXPECT_EQ(NoiseSuppressorConfig(false, static_cast<NoiseSuppressorConfig::SuppressionLevel>(0), 16000, 2)
                .toString(),
            " Noise suppression enabled: false Noise suppression level:  Noise suppression sampling rate: 16000"
            " Noise suppression channels count: 2");
}

TEST(NoiseSuppressorTest, LevelsSelectTargetsAndUnknownLevelsWarnAndTakeTheHighest) {
  const struct {
    int level;
    int targetDb;
    bool warns;
  } cases[] = {{1, 6, false}, {2, 12, false}, {3, 18, false}, {4, 21, false}, {0, 21, true}, {5, 21, true}};
  // One suppressor serves all rows, so init must also replace the target of the row before, as
  // when 6 gives way to 12.
  auto processing = avp_audio::createAudioProcessing();
  NoiseSuppressor suppressor(processing.get());
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_TRUE(suppressor.init(
        NoiseSuppressorConfig(true, static_cast<NoiseSuppressorConfig::SuppressionLevel>(c.level), 48000, 1)));
    EXPECT_EQ(suppressor.suppressionTargetDb(), c.targetDb) << c.level;
    EXPECT_EQ(log.contains(QtWarningMsg, "Unsupported suppression level. Set to highest."), c.warns) << c.level;
    // WebRTC splits 48000 Hz audio into three bands.
    EXPECT_EQ(suppressor.bandsCount(), 3);
    EXPECT_EQ(suppressor.channelsCount(), 1);
  }
}

// Stationary white noise at about -30 dBFS: after two seconds of learning each level takes
// roughly its target off the noise.
TEST(NoiseSuppressorTest, LowersStationaryNoiseByAboutItsTarget) {
  const auto noise = whiteNoise(0.03, 5 * kRate);
  for (int level = NoiseSuppressorConfig::Low; level <= NoiseSuppressorConfig::VeryHigh; ++level) {
    // A fresh front end per level keeps the noise estimate learned at one level out of the next
    // measurement.
    auto processing = avp_audio::createAudioProcessing();
    NoiseSuppressor suppressor(processing.get());
    suppressor.init(NoiseSuppressorConfig(true, static_cast<NoiseSuppressorConfig::SuppressionLevel>(level), 48000, 1));
    const auto output = runFrontEnd(processing.get(), noise);
    // The window is samples 144000 to 240000, the last two seconds. gainDb is negative for a
    // quieter output, hence the minus sign.
    const double reduction = -gainDb(noise, output, 3 * kRate, 5 * kRate);
    std::printf("noise suppression level %d: stationary noise lowered by %.1f dB\n", level, reduction);
    EXPECT_GT(reduction, suppressor.suppressionTargetDb() - 4) << level;
    EXPECT_LT(reduction, suppressor.suppressionTargetDb() + 4) << level;
  }
}

TEST(NoiseSuppressorTest, LeavesTheSignalAloneWhenOffOrBeforeInit) {
  const auto noise = whiteNoise(0.03, kRate);
  {
    auto processing = avp_audio::createAudioProcessing();
    NoiseSuppressor suppressor(processing.get());
    // The flag reads true even before init, yet the front end has not been told to suppress
    // anything, so the signal must pass unchanged.
    EXPECT_TRUE(suppressor.isEnabled());
    EXPECT_LT(maxAbsDifference(noise, runFrontEnd(processing.get(), noise)), 1e-6);
  }
  {
    auto processing = avp_audio::createAudioProcessing();
    NoiseSuppressor suppressor(processing.get());
    suppressor.init(NoiseSuppressorConfig(false, NoiseSuppressorConfig::High, 48000, 1));
    EXPECT_FALSE(suppressor.isEnabled());
    EXPECT_LT(maxAbsDifference(noise, runFrontEnd(processing.get(), noise)), 1e-6);
    // Enabling needs no second init. Only the second half of the signal is measured, which leaves
    // the estimate half a second to settle, and 10 dB stays well under the target of 18 for High.
    suppressor.enable();
    EXPECT_LT(gainDb(noise, runFrontEnd(processing.get(), noise), kRate / 2, kRate), -10);
  }
}
