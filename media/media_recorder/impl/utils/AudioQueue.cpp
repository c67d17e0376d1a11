#include "media/media_recorder/impl/utils/AudioQueue.h"

#include <QDebug>

extern "C" {
#include <libswresample/swresample.h>
}

#include <exception>
#include <memory>

namespace media_recorder::media_recorder_impl {

// --- MAudioFifo

MAudioFifo::MAudioFifo(AVSampleFormat format, const MChannelLayout& layout, int capacity)
    : m_sampleFormat(format), m_channelLayout(layout) {
  m_fifo = av_audio_fifo_alloc(format, layout.nb_channels, capacity);
}

MAudioFifo::MAudioFifo(MAudioFifo&& other) noexcept
    : m_sampleFormat(std::exchange(other.m_sampleFormat, AV_SAMPLE_FMT_NONE)),
      m_channelLayout(std::move(other.m_channelLayout)),
      m_fifo(std::exchange(other.m_fifo, nullptr)) {}

MAudioFifo& MAudioFifo::operator=(MAudioFifo&& other) noexcept {
  if (&other != this) {
    std::swap(m_sampleFormat, other.m_sampleFormat);
    std::swap(static_cast<AVChannelLayout&>(m_channelLayout), static_cast<AVChannelLayout&>(other.m_channelLayout));
    std::swap(m_fifo, other.m_fifo);
  }
  return *this;
}

MAudioFifo::~MAudioFifo() {
  if (m_fifo) av_audio_fifo_free(m_fifo);
}

bool MAudioFifo::isValid() const { return m_sampleFormat != AV_SAMPLE_FMT_NONE && m_channelLayout.isValid() && m_fifo; }
int MAudioFifo::size() const { return m_fifo ? av_audio_fifo_size(m_fifo) : 0; }
int MAudioFifo::space() const { return m_fifo ? av_audio_fifo_space(m_fifo) : 0; }

void MAudioFifo::reset() {
  if (m_fifo) av_audio_fifo_reset(m_fifo);
}

void MAudioFifo::drain(int count) {
  if (m_fifo) av_audio_fifo_drain(m_fifo, count);
}

int MAudioFifo::peek(void** data, int count) const {
  if (count < 0 || !data || !m_fifo) return -1;
  const int result = av_audio_fifo_peek(m_fifo, data, count);
  return result < 0 ? -1 : result;
}

int MAudioFifo::read(void** data, int count) {
  if (count < 0 || !data || !m_fifo) return -1;
  const int result = av_audio_fifo_read(m_fifo, data, count);
  return result < 0 ? -1 : result;
}

int MAudioFifo::write(void* const* data, int count) {
  if (count < 0 || !data || !m_fifo) return -1;
  const int result = av_audio_fifo_write(m_fifo, const_cast<void**>(data), count);
  return result < 0 ? -1 : result;
}

int MAudioFifo::intoFrame(AVFrame* frame, int count, bool consume) const {
  if (!frame) return -1;
  if (count < 0) count = size();
  av_frame_unref(frame);
  frame->format = m_sampleFormat;
  frame->nb_samples = count;
  m_channelLayout.copy(&frame->ch_layout);
  if (count == 0) return 0;
  if (av_frame_get_buffer(frame, 0) < 0) return -1;
  auto** planes = reinterpret_cast<void**>(frame->extended_data);
  const int copied = consume ? av_audio_fifo_read(m_fifo, planes, count) : av_audio_fifo_peek(m_fifo, planes, count);
  if (copied < 0) {
    av_frame_unref(frame);
    return -1;
  }
  frame->nb_samples = copied;
  return copied;
}

int MAudioFifo::peekFrame(AVFrame* frame, int count) const { return intoFrame(frame, count, false); }
int MAudioFifo::readFrame(AVFrame* frame, int count) { return intoFrame(frame, count, true); }

int MAudioFifo::writeFrame(const AVFrame* frame, int count) {
  if (!frame || frame->format != m_sampleFormat || frame->ch_layout != m_channelLayout) return -1;
  if (count < 0 || count > frame->nb_samples) count = frame->nb_samples;
  if (count <= 0) return 0;
  const int result = av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(frame->extended_data), count);
  return result < 0 ? -1 : result;
}

// --- AudioQueue

AudioQueue::AudioQueue(const AudioFormat& inputFormat, const AudioFormat& outputFormat)
    : m_inputFormat(inputFormat),
      m_outputFormat(outputFormat),
      m_fifo(toAvSampleFormat(outputFormat.sampleFormat()), toMChannelLayout(outputFormat.channelLayout()), 1024) {
  if (!m_fifo.isValid()) return;
  if (inputFormat == outputFormat) {
    m_valid = true;
    return;
  }
  MChannelLayout outLayout = toMChannelLayout(outputFormat.channelLayout());
  MChannelLayout inLayout = toMChannelLayout(inputFormat.channelLayout());
  swr_alloc_set_opts2(&m_resampler, &outLayout, toAvSampleFormat(outputFormat.sampleFormat()),
                      outputFormat.sampleRate(), &inLayout, toAvSampleFormat(inputFormat.sampleFormat()),
                      inputFormat.sampleRate(), 0, nullptr);
  if (!m_resampler) {
    qCritical() << "Failed to create resampler";
    return;
  }
  if (swr_init(m_resampler) < 0) {
    qCritical() << "Failed to initialize resampler";
    swr_free(&m_resampler);
    return;
  }
  m_valid = true;
}

AudioQueue::~AudioQueue() {
  if (m_resampler) swr_free(&m_resampler);
}

void AudioQueue::enqueueAudioFrame(const AudioFrame& frame) {
  if (!m_valid) return;
  const QList<const void*> input = frame.constPlanesData();
  if (!m_resampler) {
    m_fifo.write(const_cast<void* const*>(input.constData()), frame.sampleCount());
    return;
  }
  const int capacity = swr_get_out_samples(m_resampler, frame.sampleCount());
  std::unique_ptr<AudioFrame> scratch;
  try {
    scratch.reset(AudioFrame::create(m_outputFormat, capacity));
  } catch (const std::exception& error) {
    qCritical() << error.what();
    return;
  }
  if (!scratch) return;
  QList<void*> output = scratch->planesData();
  const int converted = swr_convert(m_resampler, reinterpret_cast<uint8_t**>(output.data()), capacity,
                                    reinterpret_cast<const uint8_t**>(const_cast<const void**>(input.constData())),
                                    frame.sampleCount());
  if (converted < 0) {
    qCritical() << "swr_convert failed";
    return;
  }
  m_fifo.write(output.constData(), converted);
}

MediaFramePtr AudioQueue::takeFrame(int count) {
  if (count < 1 || m_fifo.size() < count) return MediaFramePtr();
  std::unique_ptr<AudioFrame> frame;
  try {
    frame.reset(AudioFrame::create(m_outputFormat, count));
  } catch (const std::exception& error) {
    qCritical() << error.what();
    return MediaFramePtr();
  }
  if (!frame) return MediaFramePtr();
  QList<void*> planes = frame->planesData();
  if (m_fifo.peek(planes.data(), count) != count) return MediaFramePtr();
  m_fifo.drain(count);
  return MediaFramePtr(frame.release());
}

int AudioQueue::bytesForSamples(int count) const {
  const SampleFormat format = m_outputFormat.sampleFormat();
  const int plane = count * format.bytesPerSample();
  return format.isPlanar() ? plane : plane * m_outputFormat.channelLayout().channelCount();
}

}  // namespace media_recorder::media_recorder_impl
