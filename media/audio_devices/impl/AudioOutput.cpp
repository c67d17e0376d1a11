/*
 * Drives the platform playback object, passing its level, frame and failure signals on. The device
 * must be opened with initDevice before start; the arguments are kept because a failed device is
 * released and has to be opened again. After a failure during wanted playback, a devices monitor
 * waits for a change, then the device is reopened and started. Should that fail too, the wait is
 * armed again, until stop() or the destructor ends it.
 */
#include "media/audio_devices/AudioOutput.h"

#include <QDebug>
#include <QMutexLocker>

#include "media/audio_devices/AudioDevicesMonitor.h"
#include "media/audio_devices/GlobalAudioMutex.h"
#include "media/audio_devices/impl/_platforms/AudioOutputPlatformImpl.h"

using audio_devices_impl::AudioOutputPlatformImpl;

AudioOutput::AudioOutput(AudioFrameSource* source, QObject* parent)
    : QObject(parent), m_platform(new AudioOutputPlatformImpl(source, this)) {
  connect(m_platform, &AudioOutputPlatformImpl::speakerSignalLevel, this, &AudioOutput::speakerSignalLevel);
  connect(m_platform, &AudioOutputPlatformImpl::nextAudioFrameReceived, this, &AudioOutput::nextAudioFrameReceived);
  connect(m_platform, &AudioOutputPlatformImpl::deviceFailed, this, &AudioOutput::onDeviceFailed);
}

AudioOutput::~AudioOutput() {
  // No retry may run once the platform object is gone, so the wait ends before the deletion, which
  // holds the global lock.
  stopWaitingForDevices();
  QMutexLocker lock(&GlobalAudioMutex::instance());
  delete m_platform;
  m_platform = nullptr;
}

bool AudioOutput::initDevice(const QString& deviceId, int sampleRate, int channelCount, bool isDuckingEnabled) {
  Q_UNUSED(isDuckingEnabled);
  QMutexLocker lock(&GlobalAudioMutex::instance());
  // Stored before the attempt, whatever its result, so that retryAfterDeviceChange can repeat the
  // same call. A failure to open is reported by the return value alone; deviceFailed is not
  // emitted for it.
  m_deviceId = deviceId;
  m_sampleRate = sampleRate;
  m_channelCount = channelCount;
  return m_platform->initDevice(deviceId, sampleRate, channelCount);
}

void AudioOutput::start() {
  // Must precede startDevice, whose failure signal can arrive during the call and is acted on only
  // while playback is wanted.
  m_wanted = true;
  stopWaitingForDevices();
  m_platform->startDevice();
}

void AudioOutput::stop() {
  m_wanted = false;
  stopWaitingForDevices();
  m_platform->stopDevice();
}

void AudioOutput::setVolume(double volume) { m_platform->setVolume(volume); }

bool AudioOutput::isRunning() const { return m_platform->isRunning(); }

AudioFormat AudioOutput::format() { return AudioFormat::defaultAudioFormat(); }

AudioDeviceInfoList AudioOutput::availableOutputAudioDevices() {
  QMutexLocker lock(&GlobalAudioMutex::instance());
  return AudioOutputPlatformImpl::availableOutputAudioDevices();
}

AudioDeviceInfo AudioOutput::defaultOutputAudioDevice() {
  QMutexLocker lock(&GlobalAudioMutex::instance());
  return AudioOutputPlatformImpl::defaultOutputAudioDevice();
}

void AudioOutput::onDeviceFailed(const QString& description) {
  if (m_wanted && !m_devicesMonitor) {
    m_devicesMonitor = new AudioDevicesMonitor(this);
    connect(m_devicesMonitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this,
            &AudioOutput::retryAfterDeviceChange);
    m_devicesMonitor->start();
  }
  emit deviceFailed(description);
}

void AudioOutput::retryAfterDeviceChange() {
  // Clears m_devicesMonitor, without which onDeviceFailed would not arm a new wait if this attempt
  // fails.
  stopWaitingForDevices();
  if (!m_wanted) return;
  qInfo() << "Audio devices changed; opening the audio output again.";
  bool opened = false;
  {
    // The lock covers just the opening. It is released before starting or reporting, so slots
    // called from there do not run under it.
    QMutexLocker lock(&GlobalAudioMutex::instance());
    opened = m_platform->initDevice(m_deviceId, m_sampleRate, m_channelCount);
  }
  if (opened) {
    m_platform->startDevice();
  } else {
    // Called directly because initDevice emits nothing on failure; startDevice does emit, and
    // reaches the same handler by signal.
    onDeviceFailed(QStringLiteral("The audio output device could not be opened."));
  }
}

void AudioOutput::stopWaitingForDevices() {
  if (!m_devicesMonitor) return;
  m_devicesMonitor->stop();
  m_devicesMonitor->deleteLater();
  m_devicesMonitor = nullptr;
}

#include "media/audio_devices/moc_AudioOutput.cpp"
