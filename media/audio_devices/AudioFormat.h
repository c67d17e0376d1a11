#pragma once
// A PCM layout (codec name, byte order, sample type, rate, channels, bits per sample) and the
// conversions between byte counts, frame counts and durations. A null format answers 0 to every
// conversion.
#include <QString>

class AudioFormat {
 public:
  enum Endian : int { BigEndian = 0, LittleEndian = 1 };
  enum SampleType : int { Unknown = 0, SignedInt = 1, UnsignedInt = 2, Float = 3 };

  // The null format.
  AudioFormat() = default;
  AudioFormat(const QString& codec, Endian byteOrder, SampleType sampleType, int sampleRate, int channelCount,
              int sampleSize);

  // PCM, little-endian, signed 16-bit, 48000 Hz mono: the format of the voice devices.
  static AudioFormat defaultAudioFormat();

  bool isNull() const { return m_isNull; }
  const QString& codec() const { return m_codec; }
  Endian byteOrder() const { return m_byteOrder; }
  SampleType sampleType() const { return m_sampleType; }
  int sampleRate() const { return m_sampleRate; }
  int channelCount() const { return m_channelCount; }
  // Bits per sample of one channel.
  int sampleSize() const { return m_sampleSize; }

  // 0 when a frame is smaller than a byte.
  int bytesPerFrame() const;
  int bytesForDuration(qint64 microseconds) const;
  int framesForDuration(qint64 microseconds) const;
  int bytesForFrames(int frames) const;
  int framesForBytes(int bytes) const;
  // Whole frames only: a partial trailing frame does not count.
  qint64 durationForBytes(int bytes) const;
  qint64 durationForFrames(int frames) const;

  bool operator==(const AudioFormat& other) const;
  bool operator!=(const AudioFormat& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  QString m_codec;
  Endian m_byteOrder = LittleEndian;
  SampleType m_sampleType = Unknown;
  int m_sampleRate = -1;
  int m_channelCount = -1;
  int m_sampleSize = -1;
};
