#pragma once
// Turns a stream of PCM frames of one rate and channel count into frames of another format, in
// output frames of a fixed length. The resampler is made at the first conversion; a resampler
// that cannot be made is logged and the converter yields nothing.
#include <QByteArray>

#include "media/voice_engine/AudioFrameFormat.h"

struct SwrContext;

namespace audio_devices_impl {

class AudioConvertor {
 public:
  AudioConvertor(FrameLength frameLength, SamplingRate inputSamplingRate, ChanelsCount inputChannelCount,
                 SampleSize inputSampleSize, SamplingRate outputSamplingRate, ChanelsCount outputChannelCount,
                 SampleSize outputSampleSize);
  ~AudioConvertor();
  AudioConvertor(const AudioConvertor&) = delete;
  AudioConvertor& operator=(const AudioConvertor&) = delete;

  // Whatever does not fit one output frame stays inside the resampler for the next call.
  void convert(const QByteArray& data);
  bool hasNextConvertedAudioFrame() const;
  // Empty when no whole frame is ready.
  QByteArray nextConvertedAudioFrame();
  // Drains what the resampler still holds, up to one output frame.
  void flush();

  int outputFrameSamples() const;
  int outputFrameBytes() const;

  // Compares the seven parameters only.
  bool operator==(const AudioConvertor& other) const;
  bool operator!=(const AudioConvertor& other) const { return !(*this == other); }

 private:
  void initialize();
  bool isInitialized() const;
  void appendConverted(int samplesPerChannel);

  FrameLength m_frameLength;
  SamplingRate m_inputSamplingRate;
  ChanelsCount m_inputChannelCount;
  SampleSize m_inputSampleSize;
  SamplingRate m_outputSamplingRate;
  ChanelsCount m_outputChannelCount;
  SampleSize m_outputSampleSize;
  SwrContext* m_swrContext = nullptr;
  // Parameters no resampler can take; logged once.
  bool m_refused = false;
  QByteArray m_outputBuffer;
  QByteArray m_convertedData;
};

}  // namespace audio_devices_impl
