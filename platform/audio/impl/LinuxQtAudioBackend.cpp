/*
 * Offers Qt Multimedia's devices, streams and sound effects as a platform back end, leaving the
 * work to the classes of LinuxQtAudio.h. Device ids are Qt's raw ids as UTF-8 text, and
 * createStream() looks one up again to get the Qt device. The device notifier and its thread start
 * with the first listener and then stay as long as the back end.
 */
#include "platform/audio/LinuxQtAudioBackend.h"

#include <QMediaDevices>

#include <algorithm>

#include "platform/audio/impl/LinuxQtAudio.h"

using namespace platform_audio_impl;

LinuxQtAudioBackend::LinuxQtAudioBackend() = default;

LinuxQtAudioBackend::~LinuxQtAudioBackend() = default;

QList<PlatformAudioDevice> LinuxQtAudioBackend::devices(PlatformAudioDirection direction) {
  QList<QAudioDevice> qt = qtDevices(direction);
  // Puts the default device first and keeps Qt's order for the rest: A, B (default), C becomes B,
  // A, C.
  std::stable_partition(qt.begin(), qt.end(), [](const QAudioDevice& device) { return device.isDefault(); });
  QList<PlatformAudioDevice> result;
  result.reserve(qt.size());
  for (const QAudioDevice& device : qt) {
    result.append({QString::fromUtf8(device.id()), device.description(), direction});
  }
  return result;
}

QString LinuxQtAudioBackend::defaultDeviceId(PlatformAudioDirection direction) {
  const QAudioDevice device = direction == PlatformAudioDirection::Input ? QMediaDevices::defaultAudioInput()
                                                                         : QMediaDevices::defaultAudioOutput();
  return device.isNull() ? QString() : QString::fromUtf8(device.id());
}

std::unique_ptr<PlatformAudioStream> LinuxQtAudioBackend::createStream(PlatformAudioDirection direction,
                                                                       const QString& deviceId, QString* error) {
  const QAudioDevice device = findQtDevice(direction, deviceId);
  if (device.isNull()) {
    if (error) *error = QStringLiteral("No such device: %1").arg(deviceId);
    return nullptr;
  }
  return std::make_unique<LinuxQtAudioStream>(direction, device);
}

int LinuxQtAudioBackend::addDeviceListener(DeviceListener listener) {
  // Two threads adding the first listener at once would otherwise create two notifiers.
  QMutexLocker lock(&m_notifierMutex);
  if (!m_notifier) m_notifier = std::make_unique<LinuxQtDeviceNotifier>();
  return m_notifier->addListener(std::move(listener));
}

void LinuxQtAudioBackend::removeDeviceListener(int listenerId) {
  QMutexLocker lock(&m_notifierMutex);
  if (m_notifier) m_notifier->removeListener(listenerId);
}

PlatformSoundEffect* LinuxQtAudioBackend::createSoundEffect(const QString& deviceDescription, QObject* parent) {
  return new LinuxQtSoundEffect(deviceDescription, parent);
}
