/*
 * Resamples and remixes interleaved PCM through libswresample and cuts the result into equal
 * output frames. convert() builds the resampler on its first call, lets it write into a scratch
 * buffer one output frame long, and appendConverted() moves what was written to the end of a byte
 * queue. nextConvertedAudioFrame() takes whole frames from the front of that queue, so callers
 * alternate convert() with a loop over hasNextConvertedAudioFrame(). No lock guards the queue or
 * the resampler, so calls on one object must not overlap.
 */
#include "media/audio_devices/impl/AudioConvertor.h"

#include <QDebug>

#include <cerrno>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace audio_devices_impl {

namespace {

// Both results are packed formats, in which channels are interleaved in a single plane; convert()
// and flush() rely on this when they pass one pointer per side. A value outside the two cases ends
// as AV_SAMPLE_FMT_NONE, which initialize() refuses.
AVSampleFormat sampleFormat(SampleSize size) {
  switch (size) {
    case kSampleSizeInt16:
      return AV_SAMPLE_FMT_S16;
    case kSampleSizeFloat:
      return AV_SAMPLE_FMT_FLT;
  }
  return AV_SAMPLE_FMT_NONE;
}

}  // namespace

AudioConvertor::AudioConvertor(FrameLength frameLength, SamplingRate inputSamplingRate,
                               ChanelsCount inputChannelCount, SampleSize inputSampleSize,
                               SamplingRate outputSamplingRate, ChanelsCount outputChannelCount,
                               SampleSize outputSampleSize)
    : m_frameLength(frameLength),
      m_inputSamplingRate(inputSamplingRate),
      m_inputChannelCount(inputChannelCount),
      m_inputSampleSize(inputSampleSize),
      m_outputSamplingRate(outputSamplingRate),
      m_outputChannelCount(outputChannelCount),
      m_outputSampleSize(outputSampleSize) {}

AudioConvertor::~AudioConvertor() { swr_free(&m_swrContext); }

// A length of 10 at 48000 Hz gives 10 * 48000 / 1000 = 480 samples per channel. The division
// truncates: at 22050 Hz the same length gives 220, not 220.5.
int AudioConvertor::outputFrameSamples() const { return int(m_frameLength) * int(m_outputSamplingRate) / 1000; }

int AudioConvertor::outputFrameBytes() const {
  return int(m_outputChannelCount) * int(m_outputSampleSize) * outputFrameSamples();
}

bool AudioConvertor::isInitialized() const { return m_swrContext && swr_is_initialized(m_swrContext) != 0; }

void AudioConvertor::initialize() {
  // The library accepts an unknown sample format or an empty layout here and then divides by
  // zero in the first conversion; such a converter is refused up front and stays inert.
  if (sampleFormat(m_inputSampleSize) == AV_SAMPLE_FMT_NONE || sampleFormat(m_outputSampleSize) == AV_SAMPLE_FMT_NONE ||
      m_inputChannelCount <= 0 || m_outputChannelCount <= 0 || m_inputSamplingRate <= 0 || m_outputSamplingRate <= 0) {
    qCritical() << "Failed to initialize SwrContext, error: " << AVERROR(EINVAL);
    m_refused = true;
    return;
  }
  AVChannelLayout outputLayout;
  AVChannelLayout inputLayout;
  av_channel_layout_default(&outputLayout, m_outputChannelCount);
  av_channel_layout_default(&inputLayout, m_inputChannelCount);
  int error = swr_alloc_set_opts2(&m_swrContext, &outputLayout, sampleFormat(m_outputSampleSize),
                                  m_outputSamplingRate, &inputLayout, sampleFormat(m_inputSampleSize),
                                  m_inputSamplingRate, 0, nullptr);
  // The resampler took its own copies of the layouts, so both locals are released here, before the
  // error check, and no return path leaks them.
  av_channel_layout_uninit(&outputLayout);
  av_channel_layout_uninit(&inputLayout);
  if (error < 0 || !m_swrContext) {
    qCritical() << "Failed to allocate SwrContext, error: " << error;
    // Leaves the pointer null, so the next convert() tries the allocation again. A failure of
    // swr_init() below keeps the context instead: convert() then finds it non-null but
    // uninitialized and returns without another attempt.
    swr_free(&m_swrContext);
    return;
  }
  // The library's own downmix adds both channels at -3 dB each, which lifts equal channels by
  // 3 dB and lets a loud voice clip on a float device; a mix that never exceeds full scale
  // averages them instead.
  av_opt_set_double(m_swrContext, "rematrix_maxval", 1.0, 0);
  // The mixing matrix is computed inside this call, so the option above has to be set before it.
  error = swr_init(m_swrContext);
  if (error < 0) {
    qCritical() << "Failed to initialize SwrContext, error: " << error;
    return;
  }
  // Exactly the capacity announced to swr_convert() as outputFrameSamples(); changing one without
  // the other would let the library write past the end.
  m_outputBuffer = QByteArray(outputFrameBytes(), '\0');
}

void AudioConvertor::convert(const QByteArray& data) {
  if (m_refused) return;
  if (!m_swrContext) initialize();
  if (!isInitialized()) return;
  // 1920 bytes of 16-bit stereo are 1920 / 2 / 2 = 480 samples per channel. Trailing bytes that do
  // not fill a sample for every channel are ignored. The divisor cannot be zero here, because
  // initialize() refuses such a channel count.
  const int samplesPerChannel = int(data.size() / m_inputSampleSize) / m_inputChannelCount;
  const uint8_t* input[] = {reinterpret_cast<const uint8_t*>(data.constData())};
  uint8_t* output[] = {reinterpret_cast<uint8_t*>(m_outputBuffer.data())};
  appendConverted(swr_convert(m_swrContext, output, outputFrameSamples(), input, samplesPerChannel));
}

void AudioConvertor::flush() {
  if (!isInitialized()) return;
  uint8_t* output[] = {reinterpret_cast<uint8_t*>(m_outputBuffer.data())};
  // Null input tells the library that the stream has ended, so it releases the samples it held
  // back for filtering.
  appendConverted(swr_convert(m_swrContext, output, outputFrameSamples(), nullptr, 0));
}

void AudioConvertor::appendConverted(int samplesPerChannel) {
  // Zero means the resampler only buffered its input, a negative value is a library error; neither
  // adds to the queue.
  if (samplesPerChannel <= 0) return;
  m_convertedData.append(m_outputBuffer.constData(),
                         samplesPerChannel * int(m_outputChannelCount) * int(m_outputSampleSize));
}

bool AudioConvertor::hasNextConvertedAudioFrame() const {
  return isInitialized() && m_convertedData.size() >= outputFrameBytes();
}

// With 960-byte frames and 1500 bytes queued, one call returns 960 bytes and leaves 540, which
// wait for later conversions to complete them.
QByteArray AudioConvertor::nextConvertedAudioFrame() {
  if (!hasNextConvertedAudioFrame()) return QByteArray();
  const int size = outputFrameBytes();
  QByteArray frame = m_convertedData.left(size);
  m_convertedData.remove(0, size);
  return frame;
}

bool AudioConvertor::operator==(const AudioConvertor& other) const {
  return m_frameLength == other.m_frameLength && m_inputSamplingRate == other.m_inputSamplingRate &&
         m_inputChannelCount == other.m_inputChannelCount && m_inputSampleSize == other.m_inputSampleSize &&
         m_outputSamplingRate == other.m_outputSamplingRate && m_outputChannelCount == other.m_outputChannelCount &&
         m_outputSampleSize == other.m_outputSampleSize;
}

}  // namespace audio_devices_impl
