/*
 * Compares the filter's steady gain with the Butterworth formula, and checks that its state
 * carries over from one call to the next until reset. The filter works in place, so a copy of the
 * input is kept wherever a gain is measured.
 */
#include <gtest/gtest.h>

#include "media/voice_engine/impl/avp_audio/HighPassFilter.h"

#include "ProcessingTestSignals.h"

using avp_audio::HighPassFilter;
using namespace processing_test;

// A second-order Butterworth response: -3 dB at the cut-off, 12 dB per octave below it.
TEST(HighPassFilterTest, ResponseOfASecondOrderButterworthAt100Hz) {
  const struct {
    double frequencyHz;
    double expectedDb;
    double toleranceDb;
  } cases[] = {{20, -27.96, 0.3}, {50, -12.30, 0.2}, {100, -3.01, 0.1}, {200, -0.26, 0.05}, {1000, 0.0, 0.01},
               {8000, 0.0, 0.01}};
  for (const auto& c : cases) {
    // A new filter for each frequency keeps one tone's memory out of the next. The expected loss
    // is 10 * log10(1 + (100 / f)^4): at 50 Hz that is 10 * log10(17) = 12.30 dB.
    HighPassFilter filter(kRate, 100.0f);
    auto signal = sine(c.frequencyHz, 0.5, 4 * kRate);
    const auto input = signal;
    filter.process(signal.data(), int(signal.size()));
    // The first two seconds are left out so the starting transient does not count.
    EXPECT_NEAR(gainDb(input, signal, 2 * kRate, 4 * kRate), c.expectedDb, c.toleranceDb) << c.frequencyHz;
  }
}

TEST(HighPassFilterTest, RemovesDcAndKeepsItsMemoryAcrossFrames) {
  HighPassFilter whole(kRate, 100.0f);
  HighPassFilter framed(kRate, 100.0f);
  std::vector<float> signal(kRate, 0.25f);
  auto inFrames = signal;
  whole.process(signal.data(), int(signal.size()));
  for (size_t offset = 0; offset < inFrames.size(); offset += kFrame) {
    framed.process(inFrames.data() + offset, kFrame);
  }
  EXPECT_EQ(signal, inFrames);
  EXPECT_LT(std::fabs(signal.back()), 1e-6);
  framed.reset();
  float first = 0.25f;
  framed.process(&first, 1);
  // With no history, the first output is the input times the filter's leading coefficient, about
  // 0.9907.
  EXPECT_NEAR(first, 0.25f * 0.9907f, 1e-3);
}
