/*
 * Stores PCM samples as raw bytes whose size follows from rate, channels, sample size and
 * duration. The content constructors pass through setContent(), which falls back to silence on a
 * wrong size, while both setData() overloads pass through replaceContent(), which refuses it and
 * changes nothing. Format members must therefore be set before formatDataSize(), clear() or
 * setContent() runs. Readers either view the bytes directly or copy samples out with checks that
 * yield zeros where no 16-bit sample exists.
 */
#include "media/voice_engine/DecodedAudioFrame.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

DecodedAudioFrame::DecodedAudioFrame(SamplingRate samplingRate, ChanelsCount channelsCount, SampleSize sampleSize,
                                     FrameLength frameLength)
    : m_channelsCount(channelsCount), m_samplingRate(samplingRate), m_sampleSize(sampleSize),
      m_frameLength(frameLength) {
  // The size comes from the format members, which the initializer list has just set.
  clear();
}

DecodedAudioFrame::DecodedAudioFrame(const QByteArray& data, SamplingRate samplingRate, ChanelsCount channelsCount,
                                     SampleSize sampleSize, FrameLength frameLength)
    : m_channelsCount(channelsCount), m_samplingRate(samplingRate), m_sampleSize(sampleSize),
      m_frameLength(frameLength) {
  setContent(data.constData(), data.size(), data.size());
}

DecodedAudioFrame::DecodedAudioFrame(const QList<qint16>& samples, SamplingRate samplingRate,
                                     ChanelsCount channelsCount, FrameLength frameLength)
    : m_channelsCount(channelsCount), m_samplingRate(samplingRate), m_sampleSize(kSampleSizeInt16),
      m_frameLength(frameLength) {
  setContent(reinterpret_cast<const char*>(samples.constData()), samples.size() * qint64(sizeof(qint16)),
             samples.size());
}

DecodedAudioFrame::DecodedAudioFrame(const QList<float>& samples, SamplingRate samplingRate,
                                     ChanelsCount channelsCount, FrameLength frameLength)
    : m_channelsCount(channelsCount), m_samplingRate(samplingRate), m_sampleSize(kSampleSizeFloat),
      m_frameLength(frameLength) {
  setContent(reinterpret_cast<const char*>(samples.constData()), samples.size() * qint64(sizeof(float)),
             samples.size());
}

DecodedAudioFrame::DecodedAudioFrame(const qint16* samples, int count, SamplingRate samplingRate,
                                     ChanelsCount channelsCount, FrameLength frameLength)
    : m_channelsCount(channelsCount), m_samplingRate(samplingRate), m_sampleSize(kSampleSizeInt16),
      m_frameLength(frameLength) {
  // A null pointer counts as zero bytes whatever the count says, so it fails the size check for
  // any real format and is never read; a negative count fails it too.
  const qint64 bytes = samples != nullptr ? qint64(count) * qint64(sizeof(qint16)) : 0;
  setContent(reinterpret_cast<const char*>(samples), bytes, bytes);
}

int DecodedAudioFrame::formatDataSize() const {
  // 48000 Hz mono 16-bit at 10 ms gives 480 samples and 960 bytes. A nonsensical format can give a
  // negative result, which becomes 0 so that it can serve as a buffer size.
  return std::max(0, calcAudioDataSize(m_samplingRate, m_channelsCount, m_frameLength, m_sampleSize));
}

// The byte count decides whether the content is accepted; offeredAmount appears only in the log
// and is a number of samples when a list was given.
void DecodedAudioFrame::setContent(const char* bytes, qint64 offeredBytes, qint64 offeredAmount) {
  m_hasVoice = false;
  m_isEmpty = false;
  const int expected = formatDataSize();
  // The silence is in place before the check, so a mismatch can simply return. For a format of 960
  // bytes, 480 samples of 16 bits are copied, while 441 samples make 882 bytes and leave zeros.
  m_data = QByteArray(expected, '\0');
  if (offeredBytes != expected) {
    qCritical() << "Audio frame data wrong size: " << offeredAmount << expected;
    return;
  }
  if (expected > 0) {
    std::memcpy(m_data.data(), bytes, size_t(expected));
  }
}

bool DecodedAudioFrame::replaceContent(const char* bytes, qint64 offeredBytes, SamplingRate samplingRate,
                                       ChanelsCount channelsCount, SampleSize sampleSize, FrameLength frameLength) {
  // Measured against the new format, not the current one. No member is touched until the check has
  // passed and the copy is made, so a refusal leaves samples and format matching each other. The
  // voice flag keeps its earlier value even on success.
  const int expected = std::max(0, calcAudioDataSize(samplingRate, channelsCount, frameLength, sampleSize));
  if (offeredBytes != expected) {
    qWarning() << "New audio data size mismath: " << expected << " and " << offeredBytes;
    return false;
  }
  QByteArray data(expected, '\0');
  if (expected > 0) {
    std::memcpy(data.data(), bytes, size_t(expected));
  }
  m_data = data;
  m_samplingRate = samplingRate;
  m_channelsCount = channelsCount;
  m_sampleSize = sampleSize;
  m_frameLength = frameLength;
  m_isEmpty = false;
  return true;
}

int DecodedAudioFrame::samplesCountPerChannel() const {
  return calcSamplesCount(kMono, m_samplingRate, m_frameLength);
}

int DecodedAudioFrame::samplesCount() const {
  return samplesCountPerChannel() * m_channelsCount;
}

int DecodedAudioFrame::samlesCount() const {
  // Counts by the stored bytes, 4 for each float and 2 otherwise, where samplesCount() relies on
  // the format alone.
  return m_sampleSize == kSampleSizeFloat ? int(m_data.size() / 4) : int(m_data.size() / 2);
}

void DecodedAudioFrame::clear() {
  m_data = QByteArray(formatDataSize(), '\0');
  m_hasVoice = false;
  m_isEmpty = true;
}

qint16* DecodedAudioFrame::data() {
  // QByteArray::data() detaches, so writing here does not alter copies of this frame or arrays
  // taken from dataAsByteArray(). The bytes are not converted: in a float frame each sample would
  // appear as two unrelated 16-bit values.
  return reinterpret_cast<qint16*>(m_data.data());
}

const qint16* DecodedAudioFrame::constData() const {
  return reinterpret_cast<const qint16*>(m_data.constData());
}

const float* DecodedAudioFrame::dataAsConstFloat() const {
  return reinterpret_cast<const float*>(m_data.constData());
}

QList<qint16> DecodedAudioFrame::dataAsVector() const {
  const int count = std::max(0, samplesCount());
  QList<qint16> samples(count, 0);
  // Float frames fail this test and return the zeros already in the list.
  if (m_sampleSize == kSampleSizeInt16 && m_data.size() == qint64(count) * 2 && count > 0) {
    std::memcpy(samples.data(), m_data.constData(), size_t(count) * 2);
  }
  return samples;
}

QList<qint16> DecodedAudioFrame::dataAsVectorPerChannel(int channel) const {
  if (m_sampleSize == kSampleSizeFloat) {
    return {};
  }
  const int count = std::max(0, samplesCountPerChannel());
  QList<qint16> samples(count, 0);
  if (channel < 0 || m_channelsCount <= 0) {
    return samples;
  }
  for (int k = 0; k < count; ++k) {
    // Channels are interleaved, so one channel is every m_channelsCount-th sample: for stereo,
    // channel 1 reads indices 1, 3, 5 and so on, up to 959 in a frame of 480 samples per channel.
    samples[k] = getIntSample(channel + k * m_channelsCount);
  }
  return samples;
}

qint16 DecodedAudioFrame::getIntSample(int index) const {
  // The sample's two bytes must end within the data: with 960 bytes, index 479 ends at 960 and is
  // read, while 480 would end at 962 and gives 0. The 64-bit product keeps a huge index from
  // overflowing and passing the test.
  if (m_sampleSize == kSampleSizeFloat || index < 0 || qint64(index) * 2 + 2 > m_data.size()) {
    return 0;
  }
  qint16 sample = 0;
  std::memcpy(&sample, m_data.constData() + qint64(index) * 2, sizeof(sample));
  return sample;
}

bool DecodedAudioFrame::setData(const QList<qint16>& samples, SamplingRate samplingRate, ChanelsCount channelsCount,
                                FrameLength frameLength) {
  return replaceContent(reinterpret_cast<const char*>(samples.constData()), samples.size() * qint64(sizeof(qint16)),
                        samplingRate, channelsCount, kSampleSizeInt16, frameLength);
}

bool DecodedAudioFrame::setData(const QList<float>& samples, SamplingRate samplingRate, ChanelsCount channelsCount,
                                FrameLength frameLength) {
  return replaceContent(reinterpret_cast<const char*>(samples.constData()), samples.size() * qint64(sizeof(float)),
                        samplingRate, channelsCount, kSampleSizeFloat, frameLength);
}

// Finds the peak, scales it to 0..1 and bends it logarithmically so that quiet sound still shows
// clearly. Both searches start at 0, so negative samples never count, and a frame without positive
// ones has level 0.
double DecodedAudioFrame::estimateSignalLevel() const {
  double peak = 0;
  if (m_sampleSize == kSampleSizeFloat) {
    const qint64 n = m_data.size() / 4;
    float largest = 0;
    for (qint64 i = 0; i < n; ++i) {
      float sample = 0;
      std::memcpy(&sample, m_data.constData() + i * 4, sizeof(sample));
      largest = std::max(largest, sample);
    }
    // Float samples may exceed full scale; the cap keeps the result from passing 1.
    peak = std::min(double(largest), 1.0);
  } else if (m_sampleSize == kSampleSizeInt16) {
    const qint64 n = m_data.size() / 2;
    qint16 largest = 0;
    for (qint64 i = 0; i < n; ++i) {
      qint16 sample = 0;
      std::memcpy(&sample, m_data.constData() + i * 2, sizeof(sample));
      largest = std::max(largest, sample);
    }
    peak = std::min(double(largest) / 32767.0, 1.0);
  } else {
    qCritical() << "Unhandled SampleSize:" << int(m_sampleSize);
    return 0;
  }
  // The constants pin both ends: peak 0 gives log10(0.1) = -1 and level 0, peak 1 gives log10(10)
  // = 1 and level 1. A peak of 0.1 gives log10(1.09), about 0.04, and so a level of about 0.52.
  return (std::log10(9.9 * peak + 0.1) + 1.0) * 0.5;
}

QString DecodedAudioFrame::toString() const {
  return QStringLiteral(
             "DecodedAudioFrame[, m_isEmpty=%1, m_channelsCount=%2, m_frameLength=%3, m_samplingRate=%4, "
             "m_sampleSize=%5, m_data=%6, m_hasVoice=%7]")
      .arg(m_isEmpty ? 1 : 0)
      .arg(int(m_channelsCount))
      .arg(int(m_frameLength))
      .arg(int(m_samplingRate))
      .arg(int(m_sampleSize))
      .arg(m_data.size())
      .arg(m_hasVoice ? 1 : 0);
}
