/*
 * Carries device choices between the picker widgets and the profile's stored sections, for audio
 * on one page and for the camera on the other. On load, each page turns stored ids and names into
 * MediaDeviceIdentity values for its pickers; on save, it copies the stored section, overwrites
 * what its controls cover and writes the copy back. Every connected picker signal leads to the
 * base class's onOptionChanged.
 */
#include "views/options_dialog/impl/DeviceOptionsPages.h"

#include <QVBoxLayout>

#include "look/Glyphs.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/CameraConfig.h"
#include "views/media_device_view_kit/MediaDeviceIdentity.h"
#include "views/media_device_view_kit/SelectCameraWidget.h"
#include "views/media_device_view_kit/SelectMicrophoneWidget.h"
#include "views/media_device_view_kit/SelectNotificationSpeakerWidget.h"
#include "views/media_device_view_kit/SelectVoiceSpeakerWidget.h"
#include "views/options_dialog/impl/Msg.h"
#include "views/options_dialog/impl/PageLayout.h"
#include "views/options_dialog/impl/Resources.h"

namespace options_dialog_impl {

AudioDevicesOptionsPage::AudioDevicesOptionsPage(OptionsWidget* optionsWidget) : OptionsPage(optionsWidget, nullptr) {
  // The pickers are created with the page as parent, so Qt deletes them along with it and the page
  // needs no cleanup of its own.
  m_voiceSpeaker = SelectVoiceSpeakerWidget::createImpl(this);
  m_microphone = SelectMicrophoneWidget::createImpl(this);
  m_notificationSpeaker = SelectNotificationSpeakerWidget::createImpl(this);
  setTitle(Msg::audioDevices());
  setIcon(Resources::global()->audioDevicesIcon);
  QVBoxLayout* layout = makePageLayout(this);
  layout->addWidget(m_voiceSpeaker);
  layout->addWidget(m_microphone);
  layout->addWidget(m_notificationSpeaker);
  layout->addStretch();
  // The braces form a list with a single element type, so this loop works only while the three
  // signals share one signature. A signal with other arguments needs a connect of its own.
  for (auto signal : {&SelectVoiceSpeakerWidget::currentVoiceSpeakerChanged,
                      &SelectVoiceSpeakerWidget::voiceSpeakerVolumeChanged,
                      &SelectVoiceSpeakerWidget::duckingStatusChanged})
    connect(m_voiceSpeaker, signal, this, &AudioDevicesOptionsPage::onOptionChanged);
  connect(m_microphone, &SelectMicrophoneWidget::currentMicrophoneChanged, this, &AudioDevicesOptionsPage::onOptionChanged);
  connect(m_microphone, &SelectMicrophoneWidget::microphoneGainChanged, this, &AudioDevicesOptionsPage::onOptionChanged);
  connect(m_notificationSpeaker, &SelectNotificationSpeakerWidget::currentNotificationSpeakerChanged, this,
          &AudioDevicesOptionsPage::onOptionChanged);
}

void AudioDevicesOptionsPage::load() {
  const AudioDevicesConfig& config = AudioDevicesConfig::getFrom(profile());
  m_voiceSpeaker->setCurrentVoiceSpeaker(
      MediaDeviceIdentity(config.audioOutputDeviceId(), config.audioOutputDeviceName()));
  m_microphone->setCurrentMicrophone(MediaDeviceIdentity(config.audioInputDeviceId(), config.audioInputDeviceName()));
  // The section keeps just a name for this speaker, so the name serves as the id as well: a stored
  // "Headset" becomes the identity ("Headset", "Headset").
  m_notificationSpeaker->setCurrentNotificationSpeaker(
      MediaDeviceIdentity(config.ringingDeviceName(), config.ringingDeviceName()));
  m_microphone->setMicrophoneGain(config.audioInputDeviceVolume());
  m_voiceSpeaker->setVoiceSpeakerVolume(config.audioOutputDeviceVolume());
  m_voiceSpeaker->setDuckingEnabled(config.isDuckingEnabled());
}

void AudioDevicesOptionsPage::save() {
  // Starts from a copy of the stored section, not an empty one, so whatever else the section holds
  // survives the save.
  AudioDevicesConfig config = AudioDevicesConfig::getFrom(profile());
  const MediaDeviceIdentity& speaker = m_voiceSpeaker->currentVoiceSpeaker();
  config.setAudioOutputDevice(speaker.deviceId(), speaker.displayName());
  const MediaDeviceIdentity& microphone = m_microphone->currentMicrophone();
  config.setAudioInputDevice(microphone.deviceId(), microphone.displayName());
  // Only the display name is stored, the counterpart of load(), and it is the name SoundPlayer
  // later plays on. An id that differs from the name is not kept.
  config.setRingingDeviceName(m_notificationSpeaker->currentNotificationSpeaker().displayName());
  config.setAudioInputDeviceVolume(m_microphone->microphoneGain());
  config.setAudioOutputDeviceVolume(m_voiceSpeaker->voiceSpeakerVolume());
  config.setDuckingEnabled(m_voiceSpeaker->isDuckingEnabled());
  // The setters above changed only the local copy; without this call nothing reaches the profile.
  config.saveTo(profile());
}

CameraOptionsPage::CameraOptionsPage(OptionsWidget* optionsWidget) : OptionsPage(optionsWidget, nullptr) {
  m_camera = SelectCameraWidget::createImpl(this);
  setTitle(Msg::camera());
  setIcon(Glyphs::video());
  QVBoxLayout* layout = makePageLayout(this);
  layout->addWidget(m_camera);
  layout->addStretch();
  connect(m_camera, &SelectCameraWidget::currentCameraChanged, this, &CameraOptionsPage::onOptionChanged);
}

void CameraOptionsPage::load() {
  const CameraConfig& config = CameraConfig::getFrom(profile());
  // Id and name are both restored, unlike for the notification speaker, which has a name only.
  m_camera->setCurrentCamera(MediaDeviceIdentity(config.cameraDeviceId(), config.cameraDeviceName()));
}

void CameraOptionsPage::save() {
  // Same pattern as on the audio page: copy the section, replace the camera, write it back.
  CameraConfig config = CameraConfig::getFrom(profile());
  const MediaDeviceIdentity& camera = m_camera->currentCamera();
  config.setCamera(camera.deviceId(), camera.displayName());
  config.saveTo(profile());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_DeviceOptionsPages.cpp"
