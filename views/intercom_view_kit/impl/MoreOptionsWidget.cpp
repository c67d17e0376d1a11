/*
 * Edits the profile's audio and camera sections through device pickers, on two pages of which one
 * exists at a time. A page fills its pickers from the profile when it is built and again at each
 * profileUpdated, and a change in a picker writes the page's values back. Setting a picker from
 * code can look like a user's change, so m_isLoading marks the time in which device, volume and
 * gain signals must not save. MoreOptionsWidget swaps the pages when a selector button is clicked
 * and then rebuilds its layout.
 */
#include "views/intercom_view_kit/impl/MoreOptionsWidget.h"

#include <QVBoxLayout>

#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/CameraConfig.h"
#include "view_util/ViewContext.h"
#include "views/intercom_view_kit/impl/IntercomMsg.h"
#include "views/media_device_view_kit/MediaDeviceIdentity.h"
#include "views/media_device_view_kit/SelectCameraWidget.h"
#include "views/media_device_view_kit/SelectMicrophoneWidget.h"
#include "views/media_device_view_kit/SelectVoiceSpeakerWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton_bar/MButtonBar.h"

namespace intercom_view_kit_impl {

// --- AudioSettingsWidget ---

AudioSettingsWidget::AudioSettingsWidget(ViewContext* context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_speakerPicker(SelectVoiceSpeakerWidget::createImpl(this)),
      m_microphonePicker(SelectMicrophoneWidget::createImpl(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_speakerPicker);
  layout->addSpacing(DpiInfo(this).dipToLogicalY(8));
  layout->addWidget(m_microphonePicker);

  // Device, volume and gain changes go through onSelectedDeviceChanged(), which ignores them while
  // the pickers are being filled.
  connect(m_speakerPicker, &SelectVoiceSpeakerWidget::currentVoiceSpeakerChanged, this,
          &AudioSettingsWidget::onSelectedDeviceChanged);
  connect(m_speakerPicker, &SelectVoiceSpeakerWidget::voiceSpeakerVolumeChanged, this,
          &AudioSettingsWidget::onSelectedDeviceChanged);
  connect(m_microphonePicker, &SelectMicrophoneWidget::currentMicrophoneChanged, this,
          &AudioSettingsWidget::onSelectedDeviceChanged);
  connect(m_microphonePicker, &SelectMicrophoneWidget::microphoneGainChanged, this,
          &AudioSettingsWidget::onSelectedDeviceChanged);
  connect(m_speakerPicker, &SelectVoiceSpeakerWidget::duckingStatusChanged, this, &AudioSettingsWidget::saveToProfile);
  connect(context->profile(), &Profile::profileUpdated, this, &AudioSettingsWidget::loadFromProfile);
  loadFromProfile();
}

// Drops the signals caused by loadFromProfile() itself; a save halfway through loading would write
// back values the pickers still hold from before.
void AudioSettingsWidget::onSelectedDeviceChanged() {
  if (!m_isLoading) saveToProfile();
}

// Starts from the stored config rather than a blank one, so whatever this page does not set is
// carried through. All of the page's values are written, whichever picker changed.
void AudioSettingsWidget::saveToProfile() {
  Profile* profile = m_context->profile();
  AudioDevicesConfig config = AudioDevicesConfig::getFrom(profile);
  const MediaDeviceIdentity& speaker = m_speakerPicker->currentVoiceSpeaker();
  config.setAudioOutputDevice(speaker.deviceId(), speaker.displayName());
  config.setAudioOutputDeviceVolume(m_speakerPicker->voiceSpeakerVolume());
  const MediaDeviceIdentity& microphone = m_microphonePicker->currentMicrophone();
  config.setAudioInputDevice(microphone.deviceId(), microphone.displayName());
  config.setAudioInputDeviceVolume(m_microphonePicker->microphoneGain());
  config.setDuckingEnabled(m_speakerPicker->isDuckingEnabled());
  config.saveTo(profile);
}

void AudioSettingsWidget::loadFromProfile() {
  m_isLoading = true;
  // A local config, read once before the first setter, feeds all the pickers. The order matters to
  // the flag: after the speaker is set, the microphone picker still shows its old device, and a
  // save at that moment would store it.
  const AudioDevicesConfig config = AudioDevicesConfig::getFrom(m_context->profile());
  m_speakerPicker->setCurrentVoiceSpeaker(
      MediaDeviceIdentity(config.audioOutputDeviceId(), config.audioOutputDeviceName()));
  m_speakerPicker->setVoiceSpeakerVolume(config.audioOutputDeviceVolume());
  m_microphonePicker->setCurrentMicrophone(
      MediaDeviceIdentity(config.audioInputDeviceId(), config.audioInputDeviceName()));
  m_microphonePicker->setMicrophoneGain(config.audioInputDeviceVolume());
  m_isLoading = false;
  m_speakerPicker->setDuckingEnabled(config.isDuckingEnabled());
}

// --- VideoSettingsWidget ---

VideoSettingsWidget::VideoSettingsWidget(ViewContext* context, QWidget* parent)
    : QWidget(parent), m_context(context), m_cameraPicker(SelectCameraWidget::createImpl(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_cameraPicker);
  // Connected before the first load, so the guard in onSelectedDeviceChanged() is needed from the
  // constructor on.
  connect(m_cameraPicker, &SelectCameraWidget::currentCameraChanged, this, &VideoSettingsWidget::onSelectedDeviceChanged);
  connect(context->profile(), &Profile::profileUpdated, this, &VideoSettingsWidget::loadFromProfile);
  loadFromProfile();
}

void VideoSettingsWidget::onSelectedDeviceChanged() {
  if (!m_isLoading) saveToProfile();
}

// Works as the audio page's save does: read the stored section, replace the camera, write it back.
void VideoSettingsWidget::saveToProfile() {
  Profile* profile = m_context->profile();
  CameraConfig config = CameraConfig::getFrom(profile);
  const MediaDeviceIdentity& camera = m_cameraPicker->currentCamera();
  config.setCamera(camera.deviceId(), camera.displayName());
  config.saveTo(profile);
}

// The flag covers the single setter call, so a currentCameraChanged raised by it does not write
// the profile again.
void VideoSettingsWidget::loadFromProfile() {
  m_isLoading = true;
  const CameraConfig config = CameraConfig::getFrom(m_context->profile());
  m_cameraPicker->setCurrentCamera(MediaDeviceIdentity(config.cameraDeviceId(), config.cameraDeviceName()));
  m_isLoading = false;
}

// --- MoreOptionsWidget ---

MoreOptionsWidget::MoreOptionsWidget(ViewContext* context, QWidget* parent)
    : QWidget(parent), m_context(context), m_pageSelector(new MButtonBar(this)) {
  // The order of these calls fixes the indexes that setCurrentWidget() expects: audio 0, video 1.
  m_pageSelector->addButton(Msg::audio());
  m_pageSelector->addButton(Msg::video());
  const QList<MButton*> buttons = m_pageSelector->buttons();
  for (MButton* button : buttons) {
    button->setCheckable(true);
    // Makes the buttons act like radio buttons: checking one unchecks the other, and a click on
    // the checked one leaves it checked.
    button->setAutoExclusive(true);
  }
  if (!buttons.isEmpty()) buttons.first()->setChecked(true);
  connect(m_pageSelector, &MButtonBar::buttonClicked, this, &MoreOptionsWidget::setCurrentWidget);
  // setChecked() does not count as a click, so the first page has to be opened explicitly to match
  // the checked button.
  setCurrentWidget(0);
  relayout();
}

// The page pointers are QPointers and turn null when their page is deleted, which is what makes
// the tests here work. After a start on audio, index 1 finds m_videoPage null, deletes the audio
// page and builds the video page; a second click on 1 finds it set and only lays out again.
// Deleting a null pointer on the first call does nothing.
void MoreOptionsWidget::setCurrentWidget(int index) {
  if (index == 0 && !m_audioPage) {
    delete m_videoPage;
    m_audioPage = new AudioSettingsWidget(m_context, this);
  } else if (index == 1 && !m_videoPage) {
    delete m_audioPage;
    m_videoPage = new VideoSettingsWidget(m_context, this);
  }
  relayout();
}

void MoreOptionsWidget::relayout() {
  // A widget accepts a new layout only once the old one is gone. Deleting a layout leaves its
  // widgets alive, so the selector and the page are simply added again.
  delete layout();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_pageSelector, 0, Qt::AlignHCenter | Qt::AlignVCenter);
  // Adding a page to the layout of a visible widget also gets it shown, which a child created late
  // would otherwise need show() for.
  if (m_audioPage) column->addWidget(m_audioPage);
  if (m_videoPage) column->addWidget(m_videoPage);
}

}  // namespace intercom_view_kit_impl
