#pragma once
// One raw PCM frame: 16-bit integer or 32-bit float samples of a known rate, channel count and
// duration. Its data always has the size the format gives; a frame made without content is silence
// marked empty, standing for a missing frame.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include "media/voice_engine/AudioFrameFormat.h"

class DecodedAudioFrame {
 public:
  static constexpr int OneChanelFrameSamplesCount = calcSamplesCount(kMono, kSamplingRate48000, kFrameLength10ms);
  static constexpr int OneChanelFrameAudioDataSize = calcAudioDataSize(OneChanelFrameSamplesCount, kSampleSizeInt16);
  static constexpr int TwoChanelFrameSamplesCount = calcSamplesCount(kStereo, kSamplingRate48000, kFrameLength10ms);
  static constexpr int TwoChanelFrameAudioDataSize = calcAudioDataSize(TwoChanelFrameSamplesCount, kSampleSizeInt16);

  // Silence of the format's size, marked empty.
  DecodedAudioFrame(SamplingRate samplingRate = kSamplingRate48000, ChanelsCount channelsCount = kMono,
                    SampleSize sampleSize = kSampleSizeInt16, FrameLength frameLength = kFrameLength10ms);
  // Content constructors: samples of any other size than the format's are logged and replaced by
  // silence of the right size (not marked empty).
  DecodedAudioFrame(const QByteArray& data, SamplingRate samplingRate, ChanelsCount channelsCount,
                    SampleSize sampleSize, FrameLength frameLength);
  DecodedAudioFrame(const QList<qint16>& samples, SamplingRate samplingRate, ChanelsCount channelsCount,
                    FrameLength frameLength);
  DecodedAudioFrame(const QList<float>& samples, SamplingRate samplingRate, ChanelsCount channelsCount,
                    FrameLength frameLength);
  DecodedAudioFrame(const qint16* samples, int count, SamplingRate samplingRate, ChanelsCount channelsCount,
                    FrameLength frameLength);

  ChanelsCount channelsCount() const { return m_channelsCount; }
  SamplingRate samplingRate() const { return m_samplingRate; }
  SampleSize sampleSize() const { return m_sampleSize; }
  FrameLength frameLangth() const { return m_frameLength; }
  bool hasVoice() const { return m_hasVoice; }
  bool isEmpty() const { return m_isEmpty; }

  // From the format: 480 per channel for every frame of the engine.
  int samplesCountPerChannel() const;
  int samplesCount() const;
  // Samples actually held.
  int samlesCount() const;
  int dataSize() const { return int(m_data.size()); }

  void setVoice(bool hasVoice) { m_hasVoice = hasVoice; }
  // Silence of the format's size, marked empty.
  void clear();

  // Writable 16-bit samples; detaches the shared bytes first.
  qint16* data();
  // Read-only views of the same bytes; never null.
  const qint16* constData() const;
  const char* dataAsConstCharArray() const { return m_data.constData(); }
  const float* dataAsConstFloat() const;
  const QByteArray& dataAsByteArray() const { return m_data; }

  // samplesCount() values: the samples when they are 16-bit and complete, else zeros.
  QList<qint16> dataAsVector() const;
  // The samples of one channel; empty for float frames.
  QList<qint16> dataAsVectorPerChannel(int channel) const;
  // 0 past the end or for float frames.
  qint16 getIntSample(int index) const;

  // Replace the samples and the format; a count that does not fit the format is logged and
  // leaves the frame unchanged.
  bool setData(const QList<qint16>& samples, SamplingRate samplingRate, ChanelsCount channelsCount,
               FrameLength frameLength);
  bool setData(const QList<float>& samples, SamplingRate samplingRate, ChanelsCount channelsCount,
               FrameLength frameLength);

  // Level in [0, 1] on a logarithmic curve of the largest positive sample.
  double estimateSignalLevel() const;

  QString toString() const;

 private:
  void setContent(const char* bytes, qint64 offeredBytes, qint64 offeredAmount);
  bool replaceContent(const char* bytes, qint64 offeredBytes, SamplingRate samplingRate,
                      ChanelsCount channelsCount, SampleSize sampleSize, FrameLength frameLength);
  int formatDataSize() const;

  QByteArray m_data;
  bool m_hasVoice = false;
  bool m_isEmpty = true;
  ChanelsCount m_channelsCount = kMono;
  SamplingRate m_samplingRate = kSamplingRate48000;
  SampleSize m_sampleSize = kSampleSizeInt16;
  FrameLength m_frameLength = kFrameLength10ms;
};

Q_DECLARE_METATYPE(DecodedAudioFrame)
