#pragma once
// The PCM layout of one audio stream as the device sees it: rate, interleaved channels and the
// sample type. Only the two sample types the audio devices module converts between exist here.
#include <QString>

struct PlatformAudioFormat {
  enum class SampleType { Unknown, Int16, Float32 };

  PlatformAudioFormat() = default;
  PlatformAudioFormat(int sampleRate, int channelCount, SampleType sampleType)
      : sampleRate(sampleRate), channelCount(channelCount), sampleType(sampleType) {}

  bool isValid() const;
  // 2 for Int16, 4 for Float32, 0 otherwise.
  int bytesPerSample() const;
  int bytesPerFrame() const { return bytesPerSample() * channelCount; }
  // "48000 Hz, 1 channels, Int16"
  QString toString() const;

  friend bool operator==(const PlatformAudioFormat&, const PlatformAudioFormat&) = default;

  int sampleRate = 0;
  int channelCount = 0;
  SampleType sampleType = SampleType::Unknown;
};
