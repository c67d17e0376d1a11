#pragma once
// The "Audio Devices" page (the speaker for calls with its volume and ducking switch, the
// microphone with its gain, the speaker for notification sounds) and the "Camera" page, both over
// the device pickers and stored in the profile's sections.
#include "options_widget/OptionsPage.h"

class SelectCameraWidget;
class SelectMicrophoneWidget;
class SelectNotificationSpeakerWidget;
class SelectVoiceSpeakerWidget;

namespace options_dialog_impl {

class AudioDevicesOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit AudioDevicesOptionsPage(OptionsWidget* optionsWidget);

  void load() override;
  void save() override;

  SelectVoiceSpeakerWidget* voiceSpeakerWidget() const { return m_voiceSpeaker; }
  SelectMicrophoneWidget* microphoneWidget() const { return m_microphone; }
  SelectNotificationSpeakerWidget* notificationSpeakerWidget() const { return m_notificationSpeaker; }

 private:
  SelectVoiceSpeakerWidget* m_voiceSpeaker;
  SelectMicrophoneWidget* m_microphone;
  SelectNotificationSpeakerWidget* m_notificationSpeaker;
};

class CameraOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit CameraOptionsPage(OptionsWidget* optionsWidget);

  void load() override;
  void save() override;

  SelectCameraWidget* cameraWidget() const { return m_camera; }

 private:
  SelectCameraWidget* m_camera;
};

}  // namespace options_dialog_impl
