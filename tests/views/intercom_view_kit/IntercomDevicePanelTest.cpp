// The device panel of the intercom tool bar: its two pages, and the profile's audio and camera
// sections written at each change and read back when they change elsewhere.
#include <QSignalSpy>
#include <QTest>

#include "config/Profile.h"
#include "support/Screenshot.h"
#include "tests/views/intercom_view_kit/IntercomTestFixture.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/CameraConfig.h"
#include "views/intercom_view_kit/impl/MoreOptionsWidget.h"
#include "views/media_device_view_kit/MediaDeviceIdentity.h"
#include "views/media_device_view_kit/SelectCameraWidget.h"
#include "views/media_device_view_kit/SelectMicrophoneWidget.h"
#include "views/media_device_view_kit/SelectVoiceSpeakerWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton_bar/MButtonBar.h"

namespace intercom_test {

using intercom_view_kit_impl::AudioSettingsWidget;
using intercom_view_kit_impl::MoreOptionsWidget;
using intercom_view_kit_impl::VideoSettingsWidget;

namespace {

void clickPage(MoreOptionsWidget* panel, int index) {
  MButton* button = panel->pageSelector()->buttons().at(index);
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

}  // namespace

TEST_F(IntercomTest, DevicePanelOpensOnAudioAndSwitchesPages) {
  MoreOptionsWidget panel(alice->viewContext, alice->mainWidget());
  panel.show();
  view_util_test::nextTurns();
  const QList<MButton*> buttons = panel.pageSelector()->buttons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons.at(0)->text(), QStringLiteral("Audio"));
  EXPECT_EQ(buttons.at(1)->text(), QStringLiteral("Video"));
  EXPECT_TRUE(buttons.at(0)->isChecked());
  ASSERT_NE(panel.audioPage(), nullptr);
  EXPECT_EQ(panel.videoPage(), nullptr);
  writeScreenshot(&panel, QStringLiteral("intercom_device_panel_audio"));

  clickPage(&panel, 1);
  EXPECT_TRUE(buttons.at(1)->isChecked());
  EXPECT_EQ(panel.audioPage(), nullptr);
  VideoSettingsWidget* video = panel.videoPage();
  ASSERT_NE(video, nullptr);
  clickPage(&panel, 1);
  EXPECT_EQ(panel.videoPage(), video);
  panel.setCurrentWidget(5);
  EXPECT_EQ(panel.videoPage(), video);

  // Back to audio: a new page, built from the profile as it is now.
  AudioDevicesConfig config = AudioDevicesConfig::getFrom(alice->viewContext->profile());
  config.setAudioOutputDeviceVolume(0.25);
  config.saveTo(alice->viewContext->profile());
  view_util_test::nextTurns();
  clickPage(&panel, 0);
  ASSERT_NE(panel.audioPage(), nullptr);
  EXPECT_EQ(panel.videoPage(), nullptr);
  EXPECT_NEAR(panel.audioPage()->speakerPicker()->voiceSpeakerVolume(), 0.25, 0.01);
}

TEST_F(IntercomTest, AudioPageWritesEachChangeAndFollowsTheProfile) {
  Profile* profile = alice->viewContext->profile();
  AudioDevicesConfig initial = AudioDevicesConfig::getFrom(profile);
  initial.setRingingDeviceName(QStringLiteral("Bell"));
  initial.setAudioOutputDevice(QStringLiteral("speaker"), QStringLiteral("Speaker"));
  initial.setAudioInputDevice(QStringLiteral("mic"), QStringLiteral("Mic"));
  initial.setAudioInputDeviceVolume(0.5);
  initial.setAudioOutputDeviceVolume(0.5);
  initial.saveTo(profile);
  AudioSettingsWidget page(alice->viewContext, alice->mainWidget());
  view_util_test::nextTurns();
  EXPECT_EQ(page.speakerPicker()->currentVoiceSpeaker().deviceId(), QStringLiteral("speaker"));
  EXPECT_EQ(page.microphonePicker()->currentMicrophone().deviceId(), QStringLiteral("mic"));

  // A new volume goes straight into the section; the other values stay.
  page.speakerPicker()->setVoiceSpeakerVolume(0.8);
  AudioDevicesConfig stored = AudioDevicesConfig::getFrom(profile);
  EXPECT_NEAR(stored.audioOutputDeviceVolume(), 0.8, 0.01);
  EXPECT_NEAR(stored.audioInputDeviceVolume(), 0.5, 0.01);
  EXPECT_EQ(stored.ringingDeviceName(), QStringLiteral("Bell"));
  EXPECT_EQ(stored.audioInputDeviceId(), QStringLiteral("mic"));
  page.microphonePicker()->setMicrophoneGain(0.3);
  EXPECT_NEAR(AudioDevicesConfig::getFrom(profile).audioInputDeviceVolume(), 0.3, 0.01);
  page.speakerPicker()->setDuckingEnabled(!stored.isDuckingEnabled());
  EXPECT_EQ(AudioDevicesConfig::getFrom(profile).isDuckingEnabled(), !stored.isDuckingEnabled());

  // Changed elsewhere (the options dialog): shown without a second write.
  view_util_test::nextTurns();
  QSignalSpy updates(profile, &Profile::profileUpdated);
  AudioDevicesConfig elsewhere = AudioDevicesConfig::getFrom(profile);
  elsewhere.setAudioInputDeviceVolume(0.9);
  elsewhere.setAudioOutputDeviceVolume(0.1);
  elsewhere.saveTo(profile);
  view_util_test::nextTurns();
  EXPECT_EQ(updates.size(), 1);
  EXPECT_NEAR(page.microphonePicker()->microphoneGain(), 0.9, 0.01);
  EXPECT_NEAR(page.speakerPicker()->voiceSpeakerVolume(), 0.1, 0.01);
  EXPECT_EQ(AudioDevicesConfig::getFrom(profile), elsewhere);
}

TEST_F(IntercomTest, VideoPageStoresTheChosenCameraAndReadsItBack) {
  Profile* profile = alice->viewContext->profile();
  VideoSettingsWidget page(alice->viewContext, alice->mainWidget());
  view_util_test::nextTurns();
  page.cameraPicker()->setCurrentCamera(MediaDeviceIdentity(QStringLiteral("cam-1"), QStringLiteral("Front")));
  view_util_test::nextTurns();
  EXPECT_EQ(CameraConfig::getFrom(profile).cameraDeviceId(), page.cameraPicker()->currentCamera().deviceId());

  CameraConfig elsewhere = CameraConfig::getFrom(profile);
  elsewhere.setCamera(QStringLiteral("cam-2"), QStringLiteral("Back"));
  QSignalSpy updates(profile, &Profile::profileUpdated);
  elsewhere.saveTo(profile);
  view_util_test::nextTurns();
  EXPECT_EQ(updates.size(), 1);
  EXPECT_EQ(CameraConfig::getFrom(profile).cameraDeviceId(), QStringLiteral("cam-2"));
}

}  // namespace intercom_test
