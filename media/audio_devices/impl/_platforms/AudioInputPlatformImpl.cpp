/*
 * Captures from one input stream and cuts the bytes into 10 ms frames. initDevice just stores ids;
 * startDevice resolves them, opens the stream in a format the device accepts and starts it;
 * stopDevice undoes all of it. Captured bytes gather in m_capturedData and leave as frames,
 * directly or through the converter. m_streamGeneration changes at each set-up and release, which
 * lets the callbacks notice that the stream they belong to is gone.
 */
#include "media/audio_devices/impl/_platforms/AudioInputPlatformImpl.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include "media/audio_devices/GlobalAudioMutex.h"
#include "media/audio_devices/impl/AudioConvertor.h"
#include "media/audio_devices/impl/_platforms/PlatformAudioHelper.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/PlatformAudioBackend.h"
#include "platform/audio/PlatformAudioStream.h"

namespace audio_devices_impl {

namespace {

const QString kNoFormat = QStringLiteral("The device captures in none of the formats offered.");

}  // namespace

AudioInputPlatformImpl::AudioInputPlatformImpl(QObject* parent)
    : QObject(parent),
      m_backend(PlatformAudio::backend()),
      m_captureFormat(48000, 1, PlatformAudioFormat::SampleType::Int16) {}

// The capture callback holds a bare pointer to this object, so the stream has to end before the
// members do.
AudioInputPlatformImpl::~AudioInputPlatformImpl() { stopDevice(); }

// Ids set while the device is set up take effect after the next stopDevice, because startDevice
// runs setup just when m_isInitialized is false.
bool AudioInputPlatformImpl::initDevice(const QString& inputDeviceId, const QString& outputDeviceId) {
  m_inputDeviceId = inputDeviceId;
  m_outputDeviceId = outputDeviceId;
  return true;
}

bool AudioInputPlatformImpl::startDevice() {
  // The callback drops what it holds before it appends again; nothing is cleared under it.
  m_dropCapturedData = true;
  if (!m_isInitialized) {
    // Held until the end of this block, so a slot called directly by deviceFailed below runs under
    // it; the mutex is recursive, which lets that slot lock it again.
    QMutexLocker lock(&GlobalAudioMutex::instance());
    m_isInitialized = setup();
    if (!m_isInitialized) {
      emit deviceFailed(QStringLiteral("The audio input device could not be set up."));
      return false;
    }
  }
  // Starting a running device only drops the bytes buffered so far.
  if (m_stream->isRunning()) return true;
  QString error;
  if (!m_stream->start(&error)) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't start audio input device: "), error);
    // Released before the signal, so a receiver that starts again from its slot gets a fresh
    // set-up.
    release();
    emit deviceFailed(error);
    return false;
  }
  return true;
}

void AudioInputPlatformImpl::stopDevice() {
  // Stopped before the bytes are cleared, because the callback works on them while the stream
  // runs.
  if (m_stream) m_stream->stop();
  m_capturedData.clear();
  m_dropCapturedData = false;
  if (m_isInitialized) release();
}

bool AudioInputPlatformImpl::isRunning() const { return m_stream && m_stream->isRunning(); }

AudioDeviceInfoList AudioInputPlatformImpl::availableInputAudioDevices() {
  // The pseudo default device comes first, so the list has an entry even when no microphone is
  // found.
  AudioDeviceInfoList result{AudioDeviceInfo::defaultInputDevice()};
  for (const AudioDeviceInfo& device : PlatformAudioHelper::allAvailableAudioDevices(*PlatformAudio::backend())) {
    if (device.type() == AudioDeviceInfo::Input) result.append(device);
  }
  return result;
}

AudioDeviceInfo AudioInputPlatformImpl::defaultInputAudioDevice() { return AudioDeviceInfo::defaultInputDevice(); }

// Builds the stream step by step and returns false with nothing left behind: past the creation of
// the stream, each failure goes through release().
bool AudioInputPlatformImpl::setup() {
  const bool withSystemProcessing = !m_outputDeviceId.isEmpty();
  qDebug() << (withSystemProcessing ? "Init Core Audio input audio device with system audio processing."
                                    : "Init Core Audio input audio device without system audio processing.");
  // Resolved at each set-up and not in initDevice, so the choice is made among the devices present
  // at that moment.
  m_inputAudioDeviceId = PlatformAudioHelper::resolveDeviceId(*m_backend, true, m_inputDeviceId);
  if (withSystemProcessing) {
    m_outputAudioDeviceId = PlatformAudioHelper::resolveDeviceId(*m_backend, false, m_outputDeviceId);
    // No voice processing unit exists here: the voice engine's own processing cancels the echo.
    qDebug() << "System audio processing is not available; capturing plain audio.";
  } else {
    m_outputAudioDeviceId = PlatformAudioHelper::defaultOutputAudioDeviceId(*m_backend);
  }

  QString error;
  m_stream = m_inputAudioDeviceId.isEmpty()
                 ? nullptr
                 : m_backend->createStream(PlatformAudioDirection::Input, m_inputAudioDeviceId, &error);
  if (!m_stream) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't create VPIO unit: "),
                                    m_inputAudioDeviceId.isEmpty() ? QStringLiteral("There is no input device.")
                                                                   : error);
    return false;
  }
  // The error callback keeps this number by value. If the first stream gets 1, its release makes
  // the counter 2 and the next set-up 3, so a late report carrying 1 matches neither.
  const quint64 generation = ++m_streamGeneration;
  QPointer<AudioInputPlatformImpl> self(this);
  m_stream->setCaptureCallback([this](const char* data, int size) { onCapturedDataAvailable(data, size); });
  m_stream->setErrorCallback([self, generation](const QString& description) {
    // Reported on an audio or notification thread; handled on the owner's.
    QMetaObject::invokeMethod(
        self.data(), [self, generation, description] {
          if (self) self->onStreamFailed(generation, description);
        },
        Qt::QueuedConnection);
  });
  m_stream->setPeriodFrames(kPeriodFrames);

  // Asks for 48000 Hz mono 16-bit; the answer may be another format, which the converter then
  // bridges, or an invalid one when nothing fits.
  m_deviceFormat = m_stream->supportedFormat(m_captureFormat);
  if (!m_deviceFormat.isValid()) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't set capturing stream format for VPIO unit: "), kNoFormat);
    release();
    return false;
  }
  if (!m_stream->open(m_deviceFormat, &error)) {
    PlatformAudioHelper::logFailure(QStringLiteral("Can't initialize VPIO unit: "), error);
    release();
    return false;
  }
  m_capturedData.clear();
  // With equal formats m_convertor stays null, and the callback takes that as the sign to cut
  // frames straight from the captured bytes.
  if (m_deviceFormat != m_captureFormat) {
    qInfo() << "Audio input device refuses the voice format; converting from:" << m_deviceFormat.toString();
    m_convertor = std::make_unique<AudioConvertor>(
        kFrameLength10ms, SamplingRate(m_deviceFormat.sampleRate), ChanelsCount(m_deviceFormat.channelCount),
        SampleSize(m_deviceFormat.bytesPerSample()), kSamplingRate48000, kMono, kSampleSizeInt16);
    // For 44100 Hz stereo with 16-bit samples this is 441 * 4 = 1764 bytes.
    m_deviceChunkBytes = m_deviceFormat.sampleRate / 100 * m_deviceFormat.bytesPerFrame();
  }
  return true;
}

void AudioInputPlatformImpl::release() {
  // The stream goes first, since its callback uses the converter and the chunk size that are reset
  // after it.
  m_stream.reset();
  m_convertor.reset();
  m_deviceFormat = PlatformAudioFormat();
  m_deviceChunkBytes = 0;
  m_isInitialized = false;
  ++m_streamGeneration;
}

// Appends what the device delivered and emits as many whole frames as that makes; the rest waits
// for the next call. Without a converter, 1000 bytes on an empty buffer give one frame of 960 and
// leave 40.
void AudioInputPlatformImpl::onCapturedDataAvailable(const char* data, int size) {
  // Remembered because a receiver running on this thread may stop the device inside an emit; the
  // loops compare it before touching the buffer or converter again.
  const quint64 generation = m_streamGeneration;
  if (m_dropCapturedData.exchange(false)) m_capturedData.clear();
  m_capturedData.append(data, size);
  if (!m_convertor) {
    const int count = int(m_capturedData.size() / kFrameBytes);
    for (int i = 0; i < count && generation == m_streamGeneration; ++i) {
      const QByteArray frame = m_capturedData.left(kFrameBytes);
      // Removed before the emit, so the buffer is already consistent if the receiver stops the
      // device.
      m_capturedData.remove(0, kFrameBytes);
      emit newCapturedFrame(frame);
    }
    return;
  }
  // Fed 10 ms at a time, the converter puts out a frame per piece and keeps nothing back.
  while (generation == m_streamGeneration && m_capturedData.size() >= m_deviceChunkBytes) {
    m_convertor->convert(m_capturedData.left(m_deviceChunkBytes));
    m_capturedData.remove(0, m_deviceChunkBytes);
    while (generation == m_streamGeneration && m_convertor->hasNextConvertedAudioFrame()) {
      emit newCapturedFrame(m_convertor->nextConvertedAudioFrame());
    }
  }
}

void AudioInputPlatformImpl::onStreamFailed(quint64 generation, const QString& description) {
  // A report queued by a stream that has since been released must not take down its successor.
  if (generation != m_streamGeneration) return;
  PlatformAudioHelper::logFailure(
      QStringLiteral("Can't capture captured data form audio unit to Core Audio  buffer. "), description);
  // Comes before the signal, so that a receiver can call startDevice at once and get a new set-up.
  stopDevice();
  emit deviceFailed(description);
}

}  // namespace audio_devices_impl

#include "media/audio_devices/impl/_platforms/moc_AudioInputPlatformImpl.cpp"
