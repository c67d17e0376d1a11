/*
 * Converts between bytes, frames and microseconds for one PCM layout. Sizes go through
 * bytesPerFrame, and the conversions from bytes or durations drop a partial frame. A null format
 * gives 0 in each conversion, and a divisor of 0 is caught before it divides.
 */
#include "media/audio_devices/AudioFormat.h"

#include <QDebug>

AudioFormat::AudioFormat(const QString& codec, Endian byteOrder, SampleType sampleType, int sampleRate,
                         int channelCount, int sampleSize)
    : m_isNull(false),
      m_codec(codec),
      m_byteOrder(byteOrder),
      m_sampleType(sampleType),
      m_sampleRate(sampleRate),
      m_channelCount(channelCount),
      m_sampleSize(sampleSize) {}

AudioFormat AudioFormat::defaultAudioFormat() {
  return AudioFormat(QStringLiteral("PCM"), LittleEndian, SignedInt, 48000, 1, 16);
}

// Multiplies before dividing by 8: 1 channel of 16 bits gives 2 bytes, 2 channels give 4.
int AudioFormat::bytesPerFrame() const {
  if (m_isNull) return 0;
  return m_channelCount * m_sampleSize / 8;
}

int AudioFormat::bytesForDuration(qint64 microseconds) const {
  if (m_isNull) return 0;
  return bytesPerFrame() * framesForDuration(microseconds);
}

// The product is 64-bit because microseconds is: 10000 at 48000 Hz gives 480 frames. The int cast
// needs the result to fit.
int AudioFormat::framesForDuration(qint64 microseconds) const {
  if (m_isNull) return 0;
  return int(microseconds * m_sampleRate / 1000000);
}

int AudioFormat::bytesForFrames(int frames) const {
  if (m_isNull) return 0;
  return frames * bytesPerFrame();
}

int AudioFormat::framesForBytes(int bytes) const {
  // A null format shows up here as a frame size of 0, so it is logged too.
  const int frameSize = bytesPerFrame();
  if (frameSize == 0) {
    qCritical() << "bytesPerFrame == 0";
    return 0;
  }
  return bytes / frameSize;
}

qint64 AudioFormat::durationForBytes(int bytes) const {
  if (m_isNull || bytes <= 0) return 0;
  const int frameSize = bytesPerFrame();
  if (frameSize == 0) {
    qCritical() << "bytesPerFrame == 0";
    return 0;
  }
  if (m_sampleRate == 0) {
    qCritical() << "sampleRate == 0";
    return 0;
  }
  // Whole frames first, then 64-bit arithmetic: with 2-byte frames at 48000 Hz, 961 bytes count as
  // 480 frames, 10000 microseconds.
  return qint64(bytes / frameSize) * 1000000 / m_sampleRate;
}

qint64 AudioFormat::durationForFrames(int frames) const {
  if (m_isNull || frames <= 0) return 0;
  if (m_sampleRate == 0) {
    qCritical() << "sampleRate == 0";
    return 0;
  }
  return qint64(frames) * 1000000 / m_sampleRate;
}

bool AudioFormat::operator==(const AudioFormat& other) const {
  return m_isNull == other.m_isNull && m_codec == other.m_codec && m_byteOrder == other.m_byteOrder &&
         m_sampleType == other.m_sampleType && m_sampleRate == other.m_sampleRate &&
         m_channelCount == other.m_channelCount && m_sampleSize == other.m_sampleSize;
}
