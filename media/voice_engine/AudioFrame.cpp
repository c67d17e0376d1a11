/*
 * Holds an encoded packet together with its format and stamps, and keeps a sample count derived
 * from that format. The count is cached, so the constructors and both format setters end in
 * updateSamplesCount(); a new setter for a format field must do the same. It says nothing about
 * the size of the packet, which depends on the compression.
 */
#include "media/voice_engine/AudioFrame.h"

AudioFrame::AudioFrame(const QByteArray& data, Codec codec, SamplingRate samplingRate, ChanelsCount channelsCount,
                       FrameLength frameLength, bool hasVoice)
    : AudioFrame(data, codec, samplingRate, channelsCount, frameLength, hasVoice, 0, 0) {}

AudioFrame::AudioFrame(const QByteArray& data, Codec codec, SamplingRate samplingRate, ChanelsCount channelsCount,
                       FrameLength frameLength, bool hasVoice, qint64 timeStamp, qint64 seqNumber)
    : m_data(data),
      m_codec(codec),
      m_samplingRate(samplingRate),
      m_channelsCount(channelsCount),
      m_frameLength(frameLength),
      m_hasVoice(hasVoice),
      m_timeStamp(timeStamp),
      m_seqNumber(seqNumber) {
  // Must run after the format members are set: 48000 Hz stereo at 20 ms gives 2 × 48000 × 20 /
  // 1000 = 1920 samples, 960 per channel.
  updateSamplesCount();
}

int AudioFrame::samplesPerChannelCount() const {
  return m_channelsCount != 0 ? m_samplesCount / m_channelsCount : 0;
}

void AudioFrame::setSamplingRate(SamplingRate samplingRate) {
  m_samplingRate = samplingRate;
  updateSamplesCount();
}

void AudioFrame::setChanelsCount(ChanelsCount channelsCount) {
  m_channelsCount = channelsCount;
  updateSamplesCount();
}

void AudioFrame::updateSamplesCount() {
  m_samplesCount = calcSamplesCount(m_channelsCount, m_samplingRate, m_frameLength);
}

QString AudioFrame::toString() const {
  QString text = QStringLiteral("EncodedAudioFrame[");
  // A frame without bytes prints no format or stamps, even if they are set.
  if (isNull()) {
    return text + QStringLiteral("Null]");
  }
  text += QStringLiteral(", m_data=%1, m_codec=%2, m_samplingRate=%3, m_channelsCount=%4, m_frameLength=%5")
              .arg(m_data.size())
              .arg(int(m_codec))
              .arg(int(m_samplingRate))
              .arg(int(m_channelsCount))
              .arg(int(m_frameLength));
  text += QStringLiteral(", m_hasVoice=%1, m_samplesCount=%2, m_timeStamp=%3, m_seqNumber=%4]")
              .arg(m_hasVoice ? 1 : 0)
              .arg(m_samplesCount)
              .arg(m_timeStamp)
              .arg(m_seqNumber);
  return text;
}
