/*
 * Measures how much of a known echo the canceller removes when it drives the WebRTC audio
 * processing module, and checks that its switch and delay reach that module. The canceller does
 * not own the processing object: it gets a raw pointer, so the object is created first and
 * outlives it. For each frame the far end is analysed, then the capture side is announced, and
 * only then does ProcessStream clean the microphone signal.
 */
#include <gtest/gtest.h>

#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"
#include "media/voice_engine/impl/avp_echo_cancellation/EchoCanceller.h"

#include "ProcessingTestSignals.h"

using avp_echo_cancellation::EchoCanceller;
using avp_echo_cancellation::EchoCancellerConfig;
using namespace processing_test;

namespace {

// Far-end speech played for `seconds`, its echo (60 ms late, about -10 dB) in the microphone;
// returns how much quieter the canceller's output is than the echo over the last three seconds.
double echoReductionDb(bool cancellerOn, int seconds) {
  auto processing = avp_audio::createAudioProcessing();
  EchoCanceller canceller(processing.get(), EchoCancellerConfig(), kRate, 1, 1);
  if (!cancellerOn) {
    canceller.disable();
  }
  const auto farEnd = speechLike(0.4, seconds * kRate);
  const auto nearEnd = echoOf(farEnd, 60, 0.3f);
  std::vector<float> output(nearEnd.size());
  const webrtc::StreamConfig stream(kRate, 1);
  for (size_t offset = 0; offset + kFrame <= nearEnd.size(); offset += kFrame) {
    // The far-end frame goes in before the microphone frame of the same offset, so the module
    // already knows the sound whose echo it has to find.
    canceller.analyzeRender(farEnd.data() + offset);
    canceller.analyzeCapture();
    const float* source[] = {nearEnd.data() + offset};
    float* destination[] = {output.data() + offset};
    EXPECT_EQ(processing->ProcessStream(source, stream, stream, destination), 0);
  }
  // Negated so that a quieter output counts as a positive reduction. With 12 seconds the window is
  // 9 to 12 s, after adaptation; seconds must be at least 3.
  return -gainDb(nearEnd, output, (seconds - 3) * kRate, seconds * kRate);
}

}  // namespace

TEST(EchoCancellerTest, ConvergesAndRemovesAKnownEcho) {
  const double reduction = echoReductionDb(true, 12);
  std::printf("echo canceller alone: echo lowered by %.1f dB after 9 s\n", reduction);
  EXPECT_GT(reduction, 10.0);
}

// The helper also expects ProcessStream to return 0 for each frame, which covers the missing delay
// report.
TEST(EchoCancellerTest, SwitchedOffItLeavesTheEchoAndNeedsNoDelayReport) {
  EXPECT_NEAR(echoReductionDb(false, 5), 0.0, 0.1);
}

TEST(EchoCancellerTest, SwitchIsTheLibrarysComponentSwitch) {
  auto processing = avp_audio::createAudioProcessing();
  EchoCanceller canceller(processing.get(), EchoCancellerConfig(), kRate, 1, 1);
  EXPECT_TRUE(canceller.isEnabled());
  EXPECT_TRUE(processing->echo_cancellation()->is_enabled());
  EXPECT_TRUE(canceller.activeProcessing());
  canceller.disable();
  EXPECT_FALSE(processing->echo_cancellation()->is_enabled());
  canceller.enable();
  EXPECT_TRUE(processing->echo_cancellation()->is_enabled());
  canceller.setAudioBufferDelay(40);
  // The delay is read back after this call, the one that precedes ProcessStream for each frame.
  canceller.analyzeCapture();
  EXPECT_EQ(processing->stream_delay_ms(), 40);
}
