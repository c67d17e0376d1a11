#pragma once
// One encoded frame: the bytes of one codec packet with the format they encode and the stamps
// under which the frame travels to the server and back.
#include <QByteArray>
#include <QMetaType>
#include <QString>

#include "media/voice_engine/AudioFrameFormat.h"

class AudioFrame {
 public:
  // 30 ms of 48000 Hz stereo: the largest frame the engine's buffers are sized for.
  static constexpr int MaxAudioSamplesCount = calcSamplesCount(kStereo, kSamplingRate48000, kFrameLength30ms);
  static constexpr int MaxAudioDataSize = calcAudioDataSize(MaxAudioSamplesCount, kSampleSizeInt16);

  AudioFrame(const QByteArray& data = QByteArray(), Codec codec = kCodecOpus,
             SamplingRate samplingRate = kSamplingRate48000, ChanelsCount channelsCount = kMono,
             FrameLength frameLength = kFrameLength20ms, bool hasVoice = false);
  // A frame read back from the network, with its stamps.
  AudioFrame(const QByteArray& data, Codec codec, SamplingRate samplingRate, ChanelsCount channelsCount,
             FrameLength frameLength, bool hasVoice, qint64 timeStamp, qint64 seqNumber);

  bool isNull() const { return m_data.isEmpty(); }

  Codec codec() const { return m_codec; }
  SamplingRate samplingRate() const { return m_samplingRate; }
  ChanelsCount channelsCount() const { return m_channelsCount; }
  FrameLength frameLength() const { return m_frameLength; }
  bool hasVoice() const { return m_hasVoice; }
  int samplesCount() const { return m_samplesCount; }
  // Send time in milliseconds since the epoch on the sender's corrected clock; 0 until stamped.
  qint64 timeStamp() const { return m_timeStamp; }
  // The sender's running frame number; 0 until stamped.
  qint64 seqNumber() const { return m_seqNumber; }
  // 0 for a nonsensical channel count instead of a division by zero.
  int samplesPerChannelCount() const;

  void setSamplingRate(SamplingRate samplingRate);
  void setChanelsCount(ChanelsCount channelsCount);
  void setTimeStamp(qint64 timeStamp) { m_timeStamp = timeStamp; }
  void setSeqNumber(qint64 seqNumber) { m_seqNumber = seqNumber; }
  void setVoice(bool hasVoice) { m_hasVoice = hasVoice; }

  int dataSize() const { return int(m_data.size()); }
  // Never null; an empty frame points at an empty, zero-terminated buffer.
  const char* constData() const { return m_data.constData(); }
  const QByteArray& audioData() const { return m_data; }

  QString toString() const;

 private:
  void updateSamplesCount();

  QByteArray m_data;
  Codec m_codec = kCodecOpus;
  SamplingRate m_samplingRate = kSamplingRate48000;
  ChanelsCount m_channelsCount = kMono;
  FrameLength m_frameLength = kFrameLength20ms;
  bool m_hasVoice = false;
  int m_samplesCount = 0;
  qint64 m_timeStamp = 0;
  qint64 m_seqNumber = 0;
};

Q_DECLARE_METATYPE(AudioFrame)
