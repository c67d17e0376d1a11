/*
 * Plays audio pulled from a frame source through one output stream. initDevice opens the stream
 * and builds the converter, startDevice and stopDevice run and pause it, and releaseDevice takes
 * everything down. While the stream runs, the device calls getAvailableAudioData, which fetches,
 * scales and converts source frames until the request is met. After a failed start or a stream
 * error the device is released, so initDevice has to come before the next start.
 */
#include "media/audio_devices/impl/_platforms/AudioOutputPlatformImpl.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>

#include <cstring>

#include "media/audio_devices/AudioFrameSource.h"
#include "media/audio_devices/impl/AudioConvertor.h"
#include "media/audio_devices/impl/AudioSignalGainer.h"
#include "media/audio_devices/impl/AudioSignalLevelEstimator.h"
#include "media/audio_devices/impl/_platforms/PlatformAudioHelper.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/PlatformAudioBackend.h"
#include "platform/audio/PlatformAudioStream.h"

namespace audio_devices_impl {

AudioOutputPlatformImpl::AudioOutputPlatformImpl(AudioFrameSource* source, QObject* parent)
    : QObject(parent),
      m_frameSource(source),
      m_backend(PlatformAudio::backend()),
      m_renderFormat(48000, 1, PlatformAudioFormat::SampleType::Float32) {}

// Ends the stream before the members go, because the render callback holds a bare pointer to this
// object.
AudioOutputPlatformImpl::~AudioOutputPlatformImpl() { releaseDevice(); }

bool AudioOutputPlatformImpl::initDevice(const QString& deviceId, int sampleRate, int channelCount) {
  if (m_isInitialized) releaseDevice();
  m_audioDeviceId = PlatformAudioHelper::resolveDeviceId(*m_backend, false, deviceId);

  QString error;
  m_stream = m_audioDeviceId.isEmpty()
                 ? nullptr
                 : m_backend->createStream(PlatformAudioDirection::Output, m_audioDeviceId, &error);
  if (!m_stream) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't create HAL unit: "),
                                    m_audioDeviceId.isEmpty() ? QStringLiteral("There is no output device.") : error);
    // Also resets what an earlier step of this call set, so each failure leaves the object as if
    // never opened.
    releaseDevice();
    return false;
  }
  // Ties error reports to this stream: releaseDevice raises the counter, so a report still queued
  // by then is ignored in onStreamFailed.
  const quint64 generation = ++m_streamGeneration;
  QPointer<AudioOutputPlatformImpl> self(this);
  m_stream->setRenderCallback([this](char* data, int size) { return getAvailableAudioData(data, size); });
  m_stream->setErrorCallback([self, generation](const QString& description) {
    QMetaObject::invokeMethod(
        self.data(), [self, generation, description] {
          if (self) self->onStreamFailed(generation, description);
        },
        Qt::QueuedConnection);
  });
  m_stream->setPeriodFrames(kPeriodFrames);

  m_deviceFormat = m_stream->supportedFormat(m_renderFormat);
  if (!m_deviceFormat.isValid()) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't set output stream format for HAL unit: "),
                                    QStringLiteral("The device plays none of the formats offered."));
    releaseDevice();
    return false;
  }
  if (!m_stream->open(m_deviceFormat, &error)) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't initialize HAL unit: "), error);
    releaseDevice();
    return false;
  }
  if (m_deviceFormat != m_renderFormat) {
    qInfo() << "Audio output device refuses the voice format; converting to:" << m_deviceFormat.toString();
  }
  // Built even when the device accepts m_renderFormat, because source frames hold 16-bit integers
  // while that format is float; rate and channels may differ as well.
  m_convertor = std::make_unique<AudioConvertor>(
      kFrameLength10ms, SamplingRate(sampleRate), ChanelsCount(channelCount), kSampleSizeInt16,
      SamplingRate(m_deviceFormat.sampleRate), ChanelsCount(m_deviceFormat.channelCount),
      SampleSize(m_deviceFormat.bytesPerSample()));
  m_renderData.clear();
  m_isInitialized = true;
  return true;
}

bool AudioOutputPlatformImpl::startDevice() {
  // Set even if the stream already runs: the callback then discards its leftover bytes at the next
  // pull, so this thread need not touch them.
  m_dropRenderData = true;
  // Not being open is told by the return value alone, without deviceFailed.
  if (!m_isInitialized) return false;
  if (m_stream->isRunning()) return true;
  QString error;
  if (!m_stream->start(&error)) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't start audio output device: "), error);
    releaseDevice();
    emit deviceFailed(error);
    return false;
  }
  return true;
}

void AudioOutputPlatformImpl::stopDevice() {
  if (m_isInitialized) m_stream->stop();
  // Cleared after the stop, when the callback no longer uses the bytes; the drop flag then has
  // nothing left to do.
  m_renderData.clear();
  m_dropRenderData = false;
}

void AudioOutputPlatformImpl::releaseDevice() {
  // Stream first, then the converter and bytes its callback works with. The raised generation
  // tells a callback still on the call stack to leave.
  if (m_stream) m_stream->stop();
  m_stream.reset();
  m_convertor.reset();
  m_renderData.clear();
  m_dropRenderData = false;
  m_deviceFormat = PlatformAudioFormat();
  m_isInitialized = false;
  ++m_streamGeneration;
}

bool AudioOutputPlatformImpl::isRunning() const { return m_stream && m_stream->isRunning(); }

// Collects converted bytes until need is covered and keeps the surplus. With 10 ms mono float
// frames at 48000 Hz, each 1920 bytes, a request for 2400 takes two frames, hands out 2400 and
// keeps 1440 for the next pull.
int AudioOutputPlatformImpl::getAvailableAudioData(char* data, int need) {
  const quint64 generation = m_streamGeneration;
  if (m_dropRenderData.exchange(false)) m_renderData.clear();
  while (m_renderData.size() < need) {
    // A source that has run dry ends the collecting; what is already there is still played.
    if (!m_frameSource || !m_frameSource->hasNextAudioFrame()) break;
    // The volume is applied before the frame is announced, so receivers get the samples as they
    // will be heard.
    const QByteArray frame = AudioSignalGainer::gain(m_frameSource->nextAudioFrame(), m_volume);
    emit nextAudioFrameReceived(frame);
    // A receiver on this thread may have released the device.
    if (generation != m_streamGeneration) return 0;
    m_convertor->convert(frame);
    if (!m_convertor->hasNextConvertedAudioFrame()) break;
    m_renderData.append(m_convertor->nextConvertedAudioFrame());
  }
  QByteArray out = m_renderData.left(need);
  m_renderData.remove(0, qMin<qsizetype>(need, m_renderData.size()));
  // Silence fills the request only when there is nothing at all; a partly covered request returns
  // the smaller count.
  if (out.isEmpty()) out = QByteArray(need, '\0');
  std::memcpy(data, out.constData(), size_t(out.size()));
  // The sample size selects the estimator's branch: 4 bytes are read as float, 2 as 16-bit
  // integers.
  emit speakerSignalLevel(AudioSignalLevelEstimator::estimate(out, 48000, m_deviceFormat.bytesPerSample()));
  return int(out.size());
}

AudioDeviceInfoList AudioOutputPlatformImpl::availableOutputAudioDevices() {
  // Starts with the pseudo default device, so the list is never empty.
  AudioDeviceInfoList result{AudioDeviceInfo::defaultOutputDevice()};
  for (const AudioDeviceInfo& device : PlatformAudioHelper::allAvailableAudioDevices(*PlatformAudio::backend())) {
    if (device.type() == AudioDeviceInfo::Output) result.append(device);
  }
  return result;
}

AudioDeviceInfo AudioOutputPlatformImpl::defaultOutputAudioDevice() { return AudioDeviceInfo::defaultOutputDevice(); }

void AudioOutputPlatformImpl::onStreamFailed(quint64 generation, const QString& description) {
  // Runs on the owner's thread after queuing, by which time the device may have been released or
  // reopened.
  if (generation != m_streamGeneration) return;
  PlatformAudioHelper::logFailure(QStringLiteral("Audio output device stopped: "), description);
  // Released before the signal, so a receiver may call initDevice straight from its slot.
  releaseDevice();
  emit deviceFailed(description);
}

}  // namespace audio_devices_impl

#include "media/audio_devices/impl/_platforms/moc_AudioOutputPlatformImpl.cpp"
