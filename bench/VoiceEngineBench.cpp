// What one 10 ms voice frame costs the CPU, printed as a fraction of the 10 ms of real time it
// stands for: the capture side (echo reference, capture processing, Opus encoding) and the
// receive side for eight talkers (jitter buffers, Opus decoding, mixing).
#include <benchmark/benchmark.h>

#include <QList>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "core/time/UtcClock.h"
#include "media/voice_engine/AudioEncoderConfig.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/VoipConfig.h"
#include "media/voice_engine/impl/avp_audio/AudioProcessor.h"
#include "media/voice_engine/impl/avp_audio/UserChanels.h"
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoder.h"

namespace {

constexpr int kFrameSamples = 480;
constexpr int kDistinctFrames = 200;
constexpr int kTalkers = 8;
constexpr double kFrameMillis = 10.0;

// Syllables of a 120-220 Hz voice with harmonics: something for every stage to work on.
DecodedAudioFrame speechFrame(int index, double pitchHz, double amplitude, int channels) {
  QList<qint16> samples(kFrameSamples * channels);
  for (int i = 0; i < kFrameSamples; ++i) {
    const long n = long(index) * kFrameSamples + i;
    const double envelope = std::fabs(std::sin(std::numbers::pi * n / 12000.0));
    double voiced = 0;
    for (int harmonic = 1; harmonic <= 8; ++harmonic) {
      voiced += std::sin(2 * std::numbers::pi * pitchHz * harmonic * n / 48000.0) / harmonic;
    }
    const auto value = qint16(std::lround(amplitude * envelope * voiced * 0.5));
    for (int channel = 0; channel < channels; ++channel) {
      samples[i * channels + channel] = value;
    }
  }
  return DecodedAudioFrame(samples, kSamplingRate48000, channels == 2 ? kStereo : kMono, kFrameLength10ms);
}

void reportFractionOfRealTime(benchmark::State& state) {
  // Audio seconds per CPU second, inverted: CPU seconds per second of audio.
  state.counters["fraction_of_real_time"] = benchmark::Counter(
      kFrameMillis / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The capture side of one 10 ms period: the played frame becomes the echo reference, the
// microphone frame goes through the processing chain and is Opus-encoded.
void CaptureProcessingAndEncoding(benchmark::State& state) {
  avp_audio::AudioProcessor processor;
  processor.initialize(VoipConfig());
  avp_audio_coding::AudioEncoder encoder;
  encoder.initialize(AudioEncoderConfig());
  std::vector<DecodedAudioFrame> played;
  std::vector<DecodedAudioFrame> captured;
  for (int i = 0; i < kDistinctFrames; ++i) {
    played.push_back(speechFrame(i, 180, 9000, 2));
    captured.push_back(speechFrame(i + 37, 130, 6000, 1));
  }
  size_t index = 0;
  for (auto _ : state) {
    processor.analyzeFrame(played[index]);
    DecodedAudioFrame frame = captured[index];
    processor.processFrame(&frame);
    benchmark::DoNotOptimize(encoder.encode(frame));
    index = (index + 1) % captured.size();
  }
  reportFractionOfRealTime(state);
}

// The receive side of one 10 ms period with eight talkers: one packet of each arrives, is put
// in order by its jitter buffer, decoded, and the eight are mixed into the stereo frame played.
void DecodingAndMixingForEightTalkers(benchmark::State& state) {
  std::vector<std::vector<AudioFrame>> packets(kTalkers);
  for (int talker = 0; talker < kTalkers; ++talker) {
    avp_audio_coding::AudioEncoder encoder;
    encoder.initialize(AudioEncoderConfig());
    for (int i = 0; i < kDistinctFrames; ++i) {
      packets[talker].push_back(encoder.encode(speechFrame(i + talker * 11, 110 + 15 * talker, 5000, 1)));
    }
  }
  int offset = 0;
  avp_audio::UserChanels chanels(offset);
  chanels.initialize(VoipConfig());
  qint64 seqNumber = 0;
  const auto deliverOnePacketEach = [&] {
    ++seqNumber;
    const qint64 now = UtcClock::nowMillis();
    for (int talker = 0; talker < kTalkers; ++talker) {
      AudioFrame frame = packets[talker][size_t(seqNumber % kDistinctFrames)];
      frame.setSeqNumber(seqNumber);
      frame.setTimeStamp(now);
      chanels.addFrame(talker + 1, 1, frame);
    }
  };
  // Fill every jitter buffer past its minimum first, as a call does in its first 100 ms.
  for (int i = 0; i < 12; ++i) {
    deliverOnePacketEach();
  }
  for (auto _ : state) {
    deliverOnePacketEach();
    benchmark::DoNotOptimize(chanels.getFrame());
  }
  reportFractionOfRealTime(state);
}

BENCHMARK(CaptureProcessingAndEncoding);
BENCHMARK(DecodingAndMixingForEightTalkers);

// Remembers the CPU time per iteration so that main can print the fractions of real time.
class FractionReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        m_nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
  }
  const std::map<std::string, double>& nanoseconds() const { return m_nanoseconds; }

 private:
  std::map<std::string, double> m_nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  FractionReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!reporter.nanoseconds().empty()) {
    std::printf("\nCPU time per 10 ms frame as a fraction of real time:\n");
    for (const auto& [name, nanoseconds] : reporter.nanoseconds()) {
      std::printf("  %-34s %8.1f us  = %.4f of real time (%.2f %%)\n", name.c_str(), nanoseconds / 1000.0,
                  nanoseconds / (kFrameMillis * 1e6), 100.0 * nanoseconds / (kFrameMillis * 1e6));
    }
  }
  benchmark::Shutdown();
  return 0;
}
