#pragma once
// The platform listener of the monitor pool: while started, it listens to the platform audio
// layer's device notifications and turns a changed device list and a changed default output into
// the monitor's signals, emitted on the layer's notification thread. A changed default input is
// not listened to.
#include <memory>

#include "media/audio_devices/AudioDevicesMonitor.h"

class PlatformAudioBackend;

namespace audio_devices_impl {

class PlatformAudioDevicesMonitor : public AudioDevicesMonitor {
  Q_OBJECT

 public:
  // Listens to that back end whatever back end the process uses by the time it starts.
  explicit PlatformAudioDevicesMonitor(std::shared_ptr<PlatformAudioBackend> backend);
  ~PlatformAudioDevicesMonitor() override;

 public slots:
  void start() override;
  void stop() override;

 private:
  std::shared_ptr<PlatformAudioBackend> m_backend;
  // 0 while not listening.
  int m_listenerId = 0;
};

}  // namespace audio_devices_impl
