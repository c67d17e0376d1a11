/*
 * Checks how the platform's raw device list becomes the list the application sees, and how a
 * stored device id is turned into a device that exists. The helper functions are given the
 * fixture's virtual back end directly, while the static functions of AudioInput and AudioOutput
 * find it through PlatformAudio, where SetUp() installed it. Tests add, remove or re-rank devices
 * first and query afterwards, and log messages tell a fallback from a direct match.
 */
#include "VirtualAudioFixture.h"
#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"
#include "media/audio_devices/impl/_platforms/PlatformAudioHelper.h"
#include "support/LogCapture.h"

namespace {

using audio_devices_impl::PlatformAudioHelper;

class PlatformAudioHelperTest : public VirtualAudioFixture {};

TEST_F(PlatformAudioHelperTest, ListsDevicesWithTrimmedLabelsAndSkipsNamelessOnes) {
  // This label is empty once trimmed and the next device has no id, so neither may be listed.
  // Trimming also shows in the result: the fixture registers the USB headset with spaces around
  // its name.
  backend->addDevice(kIn, "mic-blank", "   ");
  backend->addDevice(kOut, "", "Ghost");
  LogCapture log;
  const AudioDeviceInfoList devices = PlatformAudioHelper::allAvailableAudioDevices(*backend);
  // List equality includes the order, so inputs must come before outputs.
  EXPECT_EQ(devices, (AudioDeviceInfoList{
                         AudioDeviceInfo("mic-builtin", "Built-in Microphone", AudioDeviceInfo::Input),
                         AudioDeviceInfo("mic-usb", "USB Headset", AudioDeviceInfo::Input),
                         AudioDeviceInfo("spk-builtin", "Built-in Speakers", AudioDeviceInfo::Output),
                         AudioDeviceInfo("spk-hdmi", "HDMI Monitor", AudioDeviceInfo::Output),
                     }));
  EXPECT_TRUE(log.contains(QtDebugMsg, "Device name is empty."));
  EXPECT_TRUE(log.contains(QtDebugMsg, "Device unique id is empty."));
}

TEST_F(PlatformAudioHelperTest, PublicListsStartWithThePseudoDevice) {
  EXPECT_EQ(AudioInput::availableInputAudioDevices(),
            (AudioDeviceInfoList{AudioDeviceInfo::defaultInputDevice(),
                                 AudioDeviceInfo("mic-builtin", "Built-in Microphone", AudioDeviceInfo::Input),
                                 AudioDeviceInfo("mic-usb", "USB Headset", AudioDeviceInfo::Input)}));
  // Three entries are the pseudo-device and the fixture's two speakers.
  EXPECT_EQ(AudioOutput::availableOutputAudioDevices().size(), 3);
  EXPECT_EQ(AudioOutput::availableOutputAudioDevices().first(), AudioDeviceInfo::defaultOutputDevice());
  EXPECT_EQ(AudioInput::defaultInputAudioDevice(), AudioDeviceInfo::defaultInputDevice());
  EXPECT_EQ(AudioOutput::defaultOutputAudioDevice(), AudioDeviceInfo::defaultOutputDevice());

  // With no real microphone left the pseudo-device is still offered, so the list doesn't become
  // empty.
  backend->removeDevice(kIn, "mic-builtin");
  backend->removeDevice(kIn, "mic-usb");
  EXPECT_EQ(AudioInput::availableInputAudioDevices(), AudioDeviceInfoList{AudioDeviceInfo::defaultInputDevice()});
}

TEST_F(PlatformAudioHelperTest, DeviceIdsResolveWithFallbackToTheDefault) {
  // The default is moved to the second microphone, so a fallback to the default can't be confused
  // with taking the first device in the list.
  backend->setDefaultDevice(kIn, "mic-usb");
  const struct {
    bool input;
    QString id;
    QString resolved;
    bool logsFallback;
  } cases[] = {
      {true, "", "mic-usb", false},
      {true, "default", "mic-usb", false},
      {true, "mic-builtin", "mic-builtin", false},
      {true, "spk-hdmi", "mic-usb", true},  // an output is no microphone
      {true, "unplugged", "mic-usb", true},
      {true, "DefaultInputDevice", "mic-usb", false},
      {false, "DefaultOutputDevice", "spk-builtin", false},
      {false, "spk-hdmi", "spk-hdmi", false},
      {false, "unplugged", "spk-builtin", true},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps an earlier fallback message from counting for a later id.
    // An empty id, "default" and the pseudo-device's id ask for the default and resolve without a
    // message; an id that matches no device of that direction gets the same answer, but is logged.
    LogCapture log;
    EXPECT_EQ(PlatformAudioHelper::resolveDeviceId(*backend, c.input, c.id), c.resolved) << c.id.toStdString();
    EXPECT_EQ(log.contains(QtDebugMsg, "no found. Selcet default audio device."), c.logsFallback)
        << c.id.toStdString();
  }
}

TEST_F(PlatformAudioHelperTest, NoDefaultDeviceIsLogged) {
  backend->removeDevice(kOut, "spk-builtin");
  backend->removeDevice(kOut, "spk-hdmi");
  LogCapture log;
  // The id starts with a value so that the check below proves it is cleared on failure and not
  // just left alone.
  QString id = "stale";
  EXPECT_FALSE(PlatformAudioHelper::defaultDevice(*backend, &id, false));
  EXPECT_TRUE(id.isEmpty());
  // The fallback itself has nowhere to go here: the unknown id leads to the default speaker, there
  // is none, and the answer is empty.
  EXPECT_TRUE(PlatformAudioHelper::audioDeviceIdByUId(*backend, false, "unplugged").isEmpty());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Error getting default AudioDeviceInfo."));
  // Removing the speakers must not affect the microphones.
  EXPECT_EQ(PlatformAudioHelper::defaultInputAudioDeviceId(*backend), "mic-builtin");
}

}  // namespace
