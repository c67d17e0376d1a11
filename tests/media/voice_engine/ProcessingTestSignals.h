#pragma once
// Generated test signals and level measurements for the capture chain's tests: tones, noise and
// a speech-like signal (a voiced harmonic series in syllables), 48000 Hz mono.
#include <QList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <webrtc/modules/audio_processing/include/audio_processing.h>

#include "media/voice_engine/DecodedAudioFrame.h"

namespace processing_test {

constexpr int kRate = 48000;
constexpr int kFrame = 480;

inline std::vector<float> sine(double frequencyHz, double amplitude, int samples) {
  std::vector<float> signal(samples);
  for (int i = 0; i < samples; ++i) {
    signal[i] = float(amplitude * std::sin(2 * std::numbers::pi * frequencyHz * i / kRate));
  }
  return signal;
}

inline std::vector<float> whiteNoise(double deviation, int samples, unsigned seed = 1) {
  std::mt19937 generator(seed);
  std::normal_distribution<float> distribution(0.0f, float(deviation));
  std::vector<float> signal(samples);
  for (float& value : signal) {
    value = std::clamp(distribution(generator), -1.0f, 1.0f);
  }
  return signal;
}

// Syllables of about 200 ms with short pauses: a 140 Hz voice with falling harmonics and a
// little breath noise, so that echo paths, voice detection and suppressors see speech-like sound.
inline std::vector<float> speechLike(double amplitude, int samples, unsigned seed = 3) {
  std::mt19937 generator(seed);
  std::normal_distribution<float> breath(0.0f, 0.02f);
  std::vector<float> signal(samples);
  const int syllable = kRate / 4;
  for (int i = 0; i < samples; ++i) {
    const int inSyllable = i % syllable;
    const double envelope = inSyllable < syllable * 4 / 5 ? std::sin(std::numbers::pi * inSyllable / (syllable * 0.8))
                                                          : 0.0;
    const double pitch = 140.0 + 20.0 * std::sin(2 * std::numbers::pi * 0.7 * i / kRate);
    double voiced = 0;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
      voiced += std::sin(2 * std::numbers::pi * pitch * harmonic * i / kRate + harmonic) / harmonic;
    }
    signal[i] = float(amplitude * envelope * (0.5 * voiced + breath(generator)));
  }
  return signal;
}

inline double energy(const std::vector<float>& signal, int from, int to) {
  double sum = 0;
  for (int i = from; i < to; ++i) {
    sum += double(signal[i]) * signal[i];
  }
  return sum;
}

// 10·log10 of the energy ratio of output to input over [from, to): negative when output is quieter.
inline double gainDb(const std::vector<float>& input, const std::vector<float>& output, int from, int to) {
  return 10 * std::log10(energy(output, from, to) / energy(input, from, to));
}

inline double rmsDbfs(const std::vector<float>& signal, int from, int to) {
  return 10 * std::log10(energy(signal, from, to) / (to - from));
}

inline qint16 toSample(float value) {
  return qint16(std::clamp(std::lround(value * 32767.0f), -32768L, 32767L));
}

inline DecodedAudioFrame monoFrame(const std::vector<float>& signal, int offset) {
  QList<qint16> samples(kFrame);
  for (int i = 0; i < kFrame; ++i) {
    samples[i] = toSample(signal[offset + i]);
  }
  return DecodedAudioFrame(samples, kSamplingRate48000, kMono, kFrameLength10ms);
}

inline DecodedAudioFrame stereoFrame(const std::vector<float>& left, const std::vector<float>& right, int offset) {
  QList<qint16> samples(2 * kFrame);
  for (int i = 0; i < kFrame; ++i) {
    samples[2 * i] = toSample(left[offset + i]);
    samples[2 * i + 1] = toSample(right[offset + i]);
  }
  return DecodedAudioFrame(samples, kSamplingRate48000, kStereo, kFrameLength10ms);
}

inline void appendFrame(std::vector<float>& signal, const DecodedAudioFrame& frame) {
  for (int i = 0; i < frame.samplesCount(); ++i) {
    signal.push_back(frame.getIntSample(i) / 32767.0f);
  }
}

// An echo of the far end as a room and a loudspeaker would add it: delayed, attenuated and smeared.
inline std::vector<float> echoOf(const std::vector<float>& farEnd, int delayMs, float gain) {
  std::vector<float> echo(farEnd.size(), 0.0f);
  const int delay = delayMs * kRate / 1000;
  const struct {
    int lag;
    float weight;
  } taps[] = {{0, 1.0f}, {24, 0.5f}, {96, -0.3f}, {240, 0.15f}};
  for (size_t i = 0; i < farEnd.size(); ++i) {
    for (const auto& tap : taps) {
      const long source = long(i) - delay - tap.lag;
      if (source >= 0) {
        echo[i] += gain * tap.weight * farEnd[size_t(source)];
      }
    }
  }
  return echo;
}

// Runs a signal through a front end frame by frame, as the processor does, without the
// processor's own high-pass filter; for the module tests.
inline std::vector<float> runFrontEnd(webrtc::AudioProcessing* processing, const std::vector<float>& input,
                                      const std::vector<float>* farEnd = nullptr) {
  const webrtc::StreamConfig stream(kRate, 1);
  std::vector<float> output(input.size());
  std::vector<float> unused(kFrame);
  for (size_t offset = 0; offset + kFrame <= input.size(); offset += kFrame) {
    if (farEnd) {
      const float* render[] = {farEnd->data() + offset};
      float* renderOut[] = {unused.data()};
      processing->ProcessReverseStream(render, stream, stream, renderOut);
    }
    processing->set_stream_delay_ms(0);
    const float* source[] = {input.data() + offset};
    float* destination[] = {output.data() + offset};
    processing->ProcessStream(source, stream, stream, destination);
  }
  return output;
}

inline double maxAbsDifference(const std::vector<float>& a, const std::vector<float>& b) {
  double result = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    result = std::max(result, double(std::fabs(a[i] - b[i])));
  }
  return result;
}

}  // namespace processing_test
