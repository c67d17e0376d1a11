#pragma once
// The numbers that describe a PCM or encoded audio format. Each enumerator's value is the quantity
// itself, so the enums take part in arithmetic like the ints they are.
#include <QString>

enum SamplingRate : int {
  kSamplingRate48000 = 48000,
};

enum ChanelsCount : int {
  kMono = 1,
  // Samples interleaved left, right.
  kStereo = 2,
};

// Milliseconds per frame.
enum FrameLength : int {
  kFrameLength10ms = 10,
  kFrameLength20ms = 20,
  // The longest frame the engine's buffers are sized for.
  kFrameLength30ms = 30,
  kFrameLength40ms = 40,
  kFrameLength60ms = 60,
};

// Bytes per sample.
enum SampleSize : int {
  kSampleSizeInt16 = 2,
  kSampleSizeFloat = 4,
};

enum Codec : int {
  kCodecOpus = 2,
  kCodecG722 = 3,
  kCodecIlbc = 5,
  kCodecSpeex = 6,
};

// channels × rate × milliseconds ÷ 1000. The product is formed wide enough that a nonsensical
// format (as a lying network header gives) cannot overflow; every format the engine uses fits 32 bits.
constexpr int calcSamplesCount(ChanelsCount channels, SamplingRate rate, FrameLength length) {
  return static_cast<int>(static_cast<__int128>(channels) * rate * length / 1000);
}

constexpr int calcAudioDataSize(int samplesCount, SampleSize sampleSize) {
  return static_cast<int>(static_cast<qint64>(samplesCount) * (sampleSize == kSampleSizeInt16 ? 2 : 4));
}

// Note the order rate, channels, length, size, unlike calcSamplesCount.
constexpr int calcAudioDataSize(SamplingRate rate, ChanelsCount channels, FrameLength length,
                                SampleSize sampleSize) {
  return calcAudioDataSize(calcSamplesCount(channels, rate, length), sampleSize);
}

// "OPUS", "G722", "ILBC", "SPEEX", or "Undefined" for any other value.
QString codecToString(Codec codec);
