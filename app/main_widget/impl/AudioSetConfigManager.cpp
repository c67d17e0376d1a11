/*
 * Keeps the current audio choice of a profile as one AudioSetConfig value and rebuilds it whole
 * whenever one of its sources may have changed: the profile, the application configuration or the
 * list of devices. The rebuilt value is compared with the kept one, so receivers hear only of real
 * differences. start() and stop() reach only the device monitor; the other two connections stay
 * live throughout.
 */
#include "app/main_widget/impl/AudioSetConfigManager.h"

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "media/audio_devices/AudioDevicesMonitor.h"
#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/voip_settings/VoipConfigSection.h"

namespace main_widget_impl {
namespace {

// The stored id counts only while a device in the list has exactly that id: with "usb" stored and
// only "builtin" present, the system default's id is returned. An empty list also leads to the
// default.
QString presentOrDefaultDeviceId(const QString& storedId, const AudioDeviceInfoList& available,
                                 const AudioDeviceInfo& systemDefault) {
  for (const AudioDeviceInfo& device : available) {
    if (device.id() == storedId) return storedId;
  }
  return systemDefault.id();
}

}  // namespace

AudioSetConfigManager::AudioSetConfigManager(Profile* profile, QObject* parent)
    : QObject(parent), m_profile(profile), m_audioDevicesMonitor(new AudioDevicesMonitor(this)) {
  connect(m_profile, &Profile::profileUpdated, this, &AudioSetConfigManager::checkAudioSetConfigChanged);
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          &AudioSetConfigManager::checkAudioSetConfigChanged);
  connect(m_audioDevicesMonitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this,
          &AudioSetConfigManager::checkAudioSetConfigChanged);
  // The first value is stored without a signal; an owner reads it through audioSetConfig().
  m_audioSetConfig = createAudioSetConfig();
}

void AudioSetConfigManager::start() { m_audioDevicesMonitor->start(); }

void AudioSetConfigManager::stop() { m_audioDevicesMonitor->stop(); }

// The devices, volumes and ducking belong to the profile, the system audio processing to the whole
// application, which is why both are watched for changes.
AudioSetConfig AudioSetConfigManager::createAudioSetConfig() const {
  const AudioDevicesConfig& devices = AudioDevicesConfig::getFrom(m_profile);
  const bool isSystemAudioProcessingEnabled =
      voip_settings::VoipConfigSection::getFrom(ApplicationConfig::global()).voipSettings().isSystemAudioProcessingEnabled();
  return AudioSetConfig(nearestAudioInputDeviceId(), nearestAudioOutputDeviceId(), isSystemAudioProcessingEnabled,
                        devices.audioInputDeviceVolume(), devices.audioOutputDeviceVolume(),
                        devices.isDuckingEnabled());
}

QString AudioSetConfigManager::nearestAudioInputDeviceId() const {
  return presentOrDefaultDeviceId(AudioDevicesConfig::getFrom(m_profile).storedAudioInputDeviceId(),
                                  AudioInput::availableInputAudioDevices(), AudioInput::defaultInputAudioDevice());
}

QString AudioSetConfigManager::nearestAudioOutputDeviceId() const {
  return presentOrDefaultDeviceId(AudioDevicesConfig::getFrom(m_profile).storedAudioOutputDeviceId(),
                                  AudioOutput::availableOutputAudioDevices(), AudioOutput::defaultOutputAudioDevice());
}

void AudioSetConfigManager::checkAudioSetConfigChanged() {
  const AudioSetConfig fresh = createAudioSetConfig();
  if (fresh != m_audioSetConfig) {
    // Stored before the signal, so that a receiver calling audioSetConfig() already gets the new
    // choice. Plugging in a device that alters neither id ends at the comparison above.
    m_audioSetConfig = fresh;
    emit audioSetConfigChanged();
  }
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_AudioSetConfigManager.cpp"
