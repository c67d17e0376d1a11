/*
 * Builds sine signals and measures level and pitch, so a test can feed known audio into a codec
 * and judge what comes out. Frames are cut from one running sine, collected as doubles with
 * append, and then measured by rms or dominantFrequency over a half-open sample range, which lets
 * a caller leave out a codec's settling time.
 */
#pragma once
// Tones and their measurement for the coding tests: 48000 Hz mono 16-bit, cut into 10 ms frames.
#include <QList>

#include <cmath>
#include <numbers>
#include <vector>

#include "media/voice_engine/DecodedAudioFrame.h"

namespace coding_test {

constexpr int kRate = 48000;
constexpr int kFrameSamples = 480;

inline std::vector<qint16> tone(double frequencyHz, double amplitude, int samples, int phaseOffset = 0) {
  std::vector<qint16> signal(samples);
  for (int i = 0; i < samples; ++i) {
    signal[i] = qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * frequencyHz * (i + phaseOffset) / kRate)));
  }
  return signal;
}

// The frameIndex-th 10 ms frame of a continuous tone.
inline DecodedAudioFrame toneFrame(double frequencyHz, double amplitude, int frameIndex) {
  // Offsetting the phase by whole frames makes neighbouring frames join without a jump: frame 2
  // starts at sample 960 of the sine.
  const std::vector<qint16> samples = tone(frequencyHz, amplitude, kFrameSamples, frameIndex * kFrameSamples);
  return DecodedAudioFrame(samples.data(), kFrameSamples, kSamplingRate48000, kMono, kFrameLength10ms);
}

inline void append(std::vector<double>& signal, const DecodedAudioFrame& frame) {
  for (qint16 sample : frame.dataAsVector()) {
    signal.push_back(sample);
  }
}

inline double rms(const std::vector<double>& signal, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) {
    sum += signal[i] * signal[i];
  }
  return std::sqrt(sum / double(to - from));
}

// Frequency from the rising zero crossings, interpolated between samples.
inline double dominantFrequency(const std::vector<double>& signal, size_t from, size_t to) {
  double first = -1;
  double last = -1;
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    if (signal[i - 1] < 0 && signal[i] >= 0) {
      // With neighbours -3 and 1 the crossing lies at i - 1 + 0.75.
      const double at = double(i - 1) + signal[i - 1] / (signal[i - 1] - signal[i]);
      if (first < 0) {
        first = at;
      } else {
        ++crossings;
      }
      last = at;
    }
  }
  // The first crossing only marks the start, so crossings counts whole periods: 10 periods over
  // 480 samples give 10 * 48000 / 480 = 1000 Hz.
  return crossings > 0 ? crossings * kRate / (last - first) : 0.0;
}

}  // namespace coding_test
