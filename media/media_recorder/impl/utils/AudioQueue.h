#pragma once
// Turns audio frames of any length and format into frames of one fixed sample count in the
// encoder's format: resamples when the formats differ and collects the samples in an FFmpeg FIFO.
// Used on one encoding thread only.
extern "C" {
#include <libavutil/audio_fifo.h>
}

#include "media/media_recorder/MediaFrame.h"
#include "media/media_recorder/impl/utils/Utils.h"

struct SwrContext;

namespace media_recorder::media_recorder_impl {

class MAudioFifo {
 public:
  MAudioFifo() = default;
  MAudioFifo(AVSampleFormat format, const MChannelLayout& layout, int capacity);
  MAudioFifo(MAudioFifo&& other) noexcept;
  MAudioFifo& operator=(MAudioFifo&& other) noexcept;
  MAudioFifo(const MAudioFifo&) = delete;
  MAudioFifo& operator=(const MAudioFifo&) = delete;
  ~MAudioFifo();

  bool isValid() const;
  int size() const;
  int space() const;
  int capacity() const { return size() + space(); }
  void reset();
  void drain(int count);
  int peek(void** data, int count) const;
  int read(void** data, int count);
  int write(void* const* data, int count);
  int peekFrame(AVFrame* frame, int count) const;
  int readFrame(AVFrame* frame, int count);
  int writeFrame(const AVFrame* frame, int count);

 private:
  int intoFrame(AVFrame* frame, int count, bool consume) const;

  AVSampleFormat m_sampleFormat = AV_SAMPLE_FMT_NONE;
  MChannelLayout m_channelLayout;
  AVAudioFifo* m_fifo = nullptr;
};

class AudioQueue {
 public:
  AudioQueue(const AudioFormat& inputFormat, const AudioFormat& outputFormat);
  ~AudioQueue();
  AudioQueue(const AudioQueue&) = delete;
  AudioQueue& operator=(const AudioQueue&) = delete;

  bool isValid() const { return m_valid; }
  bool hasResampler() const { return m_resampler != nullptr; }
  void enqueueAudioFrame(const AudioFrame& frame);
  // Exactly count samples from the front, or nothing.
  MediaFramePtr takeFrame(int count);
  int readySamplesCount() const { return m_fifo.size(); }
  int bytesForSamples(int count) const;

 private:
  AudioFormat m_inputFormat;
  AudioFormat m_outputFormat;
  MAudioFifo m_fifo;
  SwrContext* m_resampler = nullptr;
  bool m_valid = false;
};

}  // namespace media_recorder::media_recorder_impl
