#include "media/audio_devices/impl/_platforms/PlatformAudioDevicesMonitor.h"

#include "platform/audio/PlatformAudioBackend.h"

namespace audio_devices_impl {

PlatformAudioDevicesMonitor::PlatformAudioDevicesMonitor(std::shared_ptr<PlatformAudioBackend> backend)
    : m_backend(std::move(backend)) {}

PlatformAudioDevicesMonitor::~PlatformAudioDevicesMonitor() { stop(); }

void PlatformAudioDevicesMonitor::start() {
  stop();
  m_listenerId = m_backend->addDeviceListener([this](PlatformAudioDeviceChange change) {
    switch (change) {
      case PlatformAudioDeviceChange::DeviceListChanged:
        emit availableAudioDevicesChanged();
        break;
      case PlatformAudioDeviceChange::DefaultOutputChanged:
        emit defaultAudioDeviceChanged();
        break;
      case PlatformAudioDeviceChange::DefaultInputChanged:
        break;
    }
  });
}

void PlatformAudioDevicesMonitor::stop() {
  if (m_listenerId == 0) return;
  m_backend->removeDeviceListener(m_listenerId);
  m_listenerId = 0;
}

}  // namespace audio_devices_impl

#include "media/audio_devices/impl/_platforms/moc_PlatformAudioDevicesMonitor.cpp"
