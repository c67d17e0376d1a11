/*
 * Drives the platform capture object and keeps capture alive across device changes. Captured
 * frames pass through the volume gain, then go out as newCapturedFrame together with their level.
 * When the device fails while capture is wanted, a devices monitor is armed, and its next change
 * signal starts the device again. m_wanted records the caller's last start or stop and decides
 * whether a failure leads to a retry.
 */
#include "media/audio_devices/AudioInput.h"

#include <QDebug>
#include <QMutexLocker>

#include "media/audio_devices/AudioDevicesMonitor.h"
#include "media/audio_devices/GlobalAudioMutex.h"
#include "media/audio_devices/impl/AudioSignalGainer.h"
#include "media/audio_devices/impl/AudioSignalLevelEstimator.h"
#include "media/audio_devices/impl/_platforms/AudioInputPlatformImpl.h"

using audio_devices_impl::AudioInputPlatformImpl;
using audio_devices_impl::AudioSignalGainer;
using audio_devices_impl::AudioSignalLevelEstimator;

AudioInput::AudioInput(QObject* parent) : QObject(parent), m_platform(new AudioInputPlatformImpl(this)) {
  connect(m_platform, &AudioInputPlatformImpl::newCapturedFrame, this, &AudioInput::onNewCapturedFrame);
  connect(m_platform, &AudioInputPlatformImpl::deviceFailed, this, &AudioInput::onDeviceFailed);
}

AudioInput::~AudioInput() {
  // The wait ends first so that no retry can reach the platform object. Deleting that object here,
  // and not as a child in ~QObject, keeps its teardown under the global lock.
  stopWaitingForDevices();
  QMutexLocker lock(&GlobalAudioMutex::instance());
  delete m_platform;
  m_platform = nullptr;
}

bool AudioInput::initDevice(const QString& inputDeviceId, const QString& outputDeviceId) {
  QMutexLocker lock(&GlobalAudioMutex::instance());
  return m_platform->initDevice(inputDeviceId, outputDeviceId);
}

void AudioInput::start() {
  // Set before the device starts, because startDevice can emit deviceFailed before it returns and
  // onDeviceFailed arms the wait only when this is true.
  m_wanted = true;
  stopWaitingForDevices();
  m_platform->startDevice();
}

void AudioInput::stop() {
  m_wanted = false;
  stopWaitingForDevices();
  m_platform->stopDevice();
}

void AudioInput::setVolume(double volume) { m_volume = volume; }

bool AudioInput::isRunning() const { return m_platform->isRunning(); }

AudioFormat AudioInput::format() { return AudioFormat::defaultAudioFormat(); }

AudioDeviceInfoList AudioInput::availableInputAudioDevices() {
  QMutexLocker lock(&GlobalAudioMutex::instance());
  return AudioInputPlatformImpl::availableInputAudioDevices();
}

AudioDeviceInfo AudioInput::defaultInputAudioDevice() {
  QMutexLocker lock(&GlobalAudioMutex::instance());
  return AudioInputPlatformImpl::defaultInputAudioDevice();
}

void AudioInput::onNewCapturedFrame(const QByteArray& frame) {
  // The level is taken after the gain, so a volume of 0 shows as level 0. The 2 is the sample size
  // in bytes.
  const QByteArray result = AudioSignalGainer::gain(frame, m_volume);
  emit newCapturedFrame(result);
  emit microphoneSignalLevel(AudioSignalLevelEstimator::estimate(result, 48000, 2));
}

void AudioInput::onDeviceFailed(const QString& description) {
  // One monitor at a time. It is armed before deviceFailed goes out, so a receiver that calls
  // stop() in response also cancels the wait.
  if (m_wanted && !m_devicesMonitor) {
    m_devicesMonitor = new AudioDevicesMonitor(this);
    connect(m_devicesMonitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this,
            &AudioInput::retryAfterDeviceChange);
    m_devicesMonitor->start();
  }
  emit deviceFailed(description);
}

void AudioInput::retryAfterDeviceChange() {
  stopWaitingForDevices();
  if (!m_wanted) return;
  qInfo() << "Audio devices changed; starting the audio input again.";
  // A failure here arms the wait for the next change again.
  m_platform->startDevice();
}

void AudioInput::stopWaitingForDevices() {
  if (!m_devicesMonitor) return;
  m_devicesMonitor->stop();
  // Deferred because retryAfterDeviceChange gets here from the monitor's own signal; deleting it
  // at once would destroy the sender while it is still emitting.
  m_devicesMonitor->deleteLater();
  m_devicesMonitor = nullptr;
}

#include "media/audio_devices/moc_AudioInput.cpp"
