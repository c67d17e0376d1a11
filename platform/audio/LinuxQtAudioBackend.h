#pragma once
// The system's audio devices through Qt Multimedia: device lists and defaults from QMediaDevices,
// capture through QAudioSource and playback through QAudioSink, each stream on an audio thread of
// its own, change notifications from a QMediaDevices on a notification thread, and sound effects
// through QSoundEffect. There is no voice processing unit: captured audio is plain.
#include <QMutex>

#include <memory>

#include "platform/audio/PlatformAudioBackend.h"

namespace platform_audio_impl {
class LinuxQtDeviceNotifier;
}

class LinuxQtAudioBackend : public PlatformAudioBackend {
 public:
  LinuxQtAudioBackend();
  ~LinuxQtAudioBackend() override;

  // The system's default device of the direction comes first, the rest in the system's order.
  QList<PlatformAudioDevice> devices(PlatformAudioDirection direction) override;
  QString defaultDeviceId(PlatformAudioDirection direction) override;
  std::unique_ptr<PlatformAudioStream> createStream(PlatformAudioDirection direction, const QString& deviceId,
                                                    QString* error) override;
  int addDeviceListener(DeviceListener listener) override;
  void removeDeviceListener(int listenerId) override;
  PlatformSoundEffect* createSoundEffect(const QString& deviceDescription, QObject* parent) override;

 private:
  QMutex m_notifierMutex;
  std::unique_ptr<platform_audio_impl::LinuxQtDeviceNotifier> m_notifier;
};
