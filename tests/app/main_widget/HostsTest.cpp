// The hosts that hand a profile's network and controller their settings: read afresh from the
// profile and the application, with a change signal only where the value the network or the
// controller would get really changed; the audio devices on a virtual sound system.
#include <QSignalSpy>

#include "MainWidgetTestSupport.h"
#include "app/main_widget/impl/AudioSetConfigManager.h"
#include "app/main_widget/impl/ControllerNeedsImpl.h"
#include "app/main_widget/impl/NetworkNeedsImpl.h"
#include "media/audio_devices/AudioDeviceInfo.h"
#include "media/voice_engine/VoipConfig.h"
#include "model_types/UserSessionSettings.h"
#include "network/AudioSetConfig.h"
#include "network/ProxySettings.h"
#include "network/UserLoginSettings.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "support/QtPrinters.h"

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of AudioSetConfig and not in the anonymous one below. A failed EXPECT_EQ then prints the
// config's own text.
inline void PrintTo(const AudioSetConfig& config, std::ostream* os) { *os << config.toString().toStdString(); }

namespace {

using main_widget_impl::ControllerNeedsImpl;
using main_widget_impl::NetworkNeedsImpl;

constexpr auto kIn = PlatformAudioDirection::Input;
constexpr auto kOut = PlatformAudioDirection::Output;

// Puts a profile that logs in as alice beside a virtual sound system with two devices in each
// direction, so a test can unplug one and leave another in place.
class HostsTest : public MainWidgetConfigFixture {
 protected:
  void SetUp() override {
    MainWidgetConfigFixture::SetUp();
    audio = std::make_shared<VirtualAudioBackend>();
    audio->addDevice(kIn, "mic-builtin", "Built-in Microphone");
    audio->addDevice(kIn, "mic-usb", "USB Headset");
    audio->addDevice(kOut, "spk-builtin", "Built-in Speakers");
    audio->addDevice(kOut, "spk-usb", "USB Headset");
    // Installed before a test builds a NetworkNeedsImpl, because that host's device monitoring
    // registers its listener with the backend.
    PlatformAudio::setBackend(audio);
    profile = profileLoggingInAs("Work", "alice", "chat.example.org", 47000);
    // Drains the announcements caused by filling the profile, so that they don't reach the signal
    // spies a test attaches later.
    deliverAnnouncements();
  }

  void TearDown() override {
    // The base resets config here, so the profile pointer must not be used from this line on.
    MainWidgetConfigFixture::TearDown();
    // The devices monitors drop their platform listener on a worker thread.
    EXPECT_TRUE(audio->waitForDeviceListenerCount(0, 5000));
    // Replaced only after the listener count has fallen to zero. The fresh backend keeps this
    // test's devices from showing up in the next test.
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  // Section is named by the caller and Change is deduced from the lambda. The section is read,
  // edited and saved as a whole, so fields the lambda leaves alone keep their stored values, and
  // several setters make one save. The change signal is still pending on return;
  // deliverAnnouncements() brings it.
  template <class Section, class Change>
  void changeProfileSection(Change change) {
    Section section = Section::getFrom(profile);
    change(section);
    section.saveTo(profile);
  }
  // Works like changeProfileSection(), but on the client-wide configuration that the profiles come
  // from.
  template <class Section, class Change>
  void changeApplicationSection(Change change) {
    Section section = Section::getFrom(config.get());
    change(section);
    section.saveTo(config.get());
  }
  // Profile and configuration announce their changes one turn of the event loop later.
  static void deliverAnnouncements() {
    QCoreApplication::processEvents();
    // The second pass picks up what handlers queued while the first one ran.
    QCoreApplication::processEvents();
  }

  // Shared with PlatformAudio; the test keeps its own reference in order to plug and unplug
  // devices.
  std::shared_ptr<VirtualAudioBackend> audio;
  Profile* profile = nullptr;
};

TEST_F(HostsTest, TheNetworkHostReadsTheProfileAtEachCall) {
  // Built before the section changes below, and no announcement is delivered in between, so the
  // new values can only come from a fresh read.
  NetworkNeedsImpl needs(profile, nullptr);
  EXPECT_EQ(needs.userLoginSettings().toString(), UserLoginSettings("chat.example.org", 47000, "alice", "").toString());
  changeProfileSection<LoginConfig>([](LoginConfig& login) {
    login.setUserName("bob");
    login.setPassword("Secret-1");
  });
  EXPECT_EQ(needs.userLoginSettings().userName(), "bob");
  EXPECT_EQ(needs.userLoginSettings().password(), "Secret-1");
  EXPECT_EQ(needs.clientDeviceToken(), QString()) << "this platform gives no push token";
  EXPECT_EQ(needs.voipConfig(), VoipConfig()) << "the voice engine's defaults";
  EXPECT_EQ(needs.serverCertificateTrustAsker(), nullptr) << "nobody to ask: unverified certificates stay refused";
}

TEST_F(HostsTest, TheProxyIsNullWhileSwitchedOffAndItsChangeIsAnnouncedOnce) {
  NetworkNeedsImpl needs(profile, nullptr);
  QSignalSpy proxyChanges(&needs, &NetworkNeeds::proxySettingsChanged);
  QSignalSpy voipChanges(&needs, &NetworkNeeds::voipConfigChanged);
  QSignalSpy audioChanges(&needs, &NetworkNeeds::audioSetConfigChanged);
  // Three setters but one saveTo(), hence a single signal. It comes although proxySettings() still
  // reports null.
  changeProfileSection<NetworkProxyConfig>([](NetworkProxyConfig& proxy) {
    proxy.setProxyServerHost("proxy.example.org");
    proxy.setProxyServerPort(1080);
    proxy.setProxyUserName("p");
  });
  deliverAnnouncements();
  EXPECT_TRUE(needs.proxySettings().isNull()) << "filled but switched off";
  EXPECT_EQ(proxyChanges.count(), 1);

  changeProfileSection<NetworkProxyConfig>([](NetworkProxyConfig& proxy) { proxy.setProxyEnabled(true); });
  deliverAnnouncements();
  EXPECT_EQ(proxyChanges.count(), 2);
  const ProxySettings proxy = needs.proxySettings();
  EXPECT_FALSE(proxy.isNull());
  EXPECT_EQ(proxy.host(), "proxy.example.org");
  EXPECT_EQ(proxy.port(), 1080);
  EXPECT_EQ(proxy.userName(), "p");

  // Two profile sections and one application section are saved. The proxy count is cumulative, so
  // it has to stay at the 2 reached by the two proxy saves above.
  changeProfileSection<MainWidgetUiConfig>([](MainWidgetUiConfig& ui) { ui = MainWidgetUiConfig(); });
  changeProfileSection<LoginConfig>([](LoginConfig& login) { login.setUserName("carol"); });
  changeApplicationSection<DiagnosticsConfig>([](DiagnosticsConfig& diagnostics) { diagnostics.setVoiceEchoEnabled(true); });
  deliverAnnouncements();
  EXPECT_EQ(proxyChanges.count(), 2) << "unrelated sections announce nothing";
  EXPECT_EQ(voipChanges.count(), 0);
  EXPECT_EQ(audioChanges.count(), 0);
}

TEST_F(HostsTest, AnUnpluggedMicrophoneFallsBackToTheDefaultAndBackWhenPluggedIn) {
  changeProfileSection<AudioDevicesConfig>([](AudioDevicesConfig& devices) {
    devices.setAudioInputDevice("mic-usb", "USB Headset");
    devices.setAudioInputDeviceVolume(0.5);
  });
  deliverAnnouncements();
  NetworkNeedsImpl needs(profile, nullptr);
  // The listener is registered asynchronously. Unplugging a device before it is in place could
  // pass unnoticed, and the wait for the signal would then time out.
  ASSERT_TRUE(audio->waitForDeviceListenerCount(1, 5000));
  QSignalSpy audioChanges(&needs, &NetworkNeeds::audioSetConfigChanged);
  // The default voice settings ask for the system's own voice processing.
  EXPECT_EQ(needs.audioSetConfig(), AudioSetConfig("mic-usb", AudioDeviceInfo::kDefaultOutputDeviceId, true, 0.5, 1.0, true))
      << "an empty stored speaker is the default one";

  audio->removeDevice(kIn, "mic-usb");
  // QSignalSpy::wait() sees only signals that arrive after it is called, so the count is checked
  // first in case the signal has already come.
  ASSERT_TRUE(audioChanges.count() == 1 || audioChanges.wait(5000));
  EXPECT_EQ(needs.audioSetConfig().audioInputDeviceId(), AudioDeviceInfo::kDefaultInputDeviceId);
  // Only the value handed to the network falls back. Because the stored id is untouched, plugging
  // the device in again restores the choice.
  EXPECT_EQ(AudioDevicesConfig::getFrom(profile).storedAudioInputDeviceId(), "mic-usb") << "the setting stays";

  audio->addDevice(kIn, "mic-usb", "USB Headset");
  ASSERT_TRUE(audioChanges.count() == 2 || audioChanges.wait(5000));
  EXPECT_EQ(needs.audioSetConfig().audioInputDeviceId(), "mic-usb");

  // The speaker in use is the default one, so a further output leaves the resulting AudioSetConfig
  // equal and the count stays at 2: one for unplugging, one for plugging in again.
  audio->addDevice(kOut, "spk-hdmi", "HDMI");
  QCoreApplication::processEvents();
  EXPECT_EQ(audioChanges.count(), 2) << "a device list change that changes no choice";

  changeProfileSection<AudioDevicesConfig>([](AudioDevicesConfig& devices) { devices.setDuckingEnabled(false); });
  deliverAnnouncements();
  EXPECT_EQ(audioChanges.count(), 3);
  EXPECT_FALSE(needs.audioSetConfig().isDuckingEnabled());
}

TEST_F(HostsTest, TheControllerHostAnnouncesAChangedEchoSwitchOnce) {
  // Built with three null pointers, yet it follows the diagnostics section, so it reaches the
  // application configuration by itself.
  ControllerNeedsImpl needs(nullptr, nullptr, nullptr);
  QSignalSpy changes(&needs, &ControllerNeeds::userSessionSettingsChanged);
  // The baseline before the switch: turning on the video echo below changes only the third flag.
  EXPECT_EQ(needs.userSessionSettings(), UserSessionSettings(false, false, false));

  changeApplicationSection<DiagnosticsConfig>([](DiagnosticsConfig& diagnostics) { diagnostics.setVideoEchoEnabled(true); });
  deliverAnnouncements();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(needs.userSessionSettings(), UserSessionSettings(false, false, true));

  // This saves the same section that holds the echo switches, so the host has to compare the
  // resulting settings and not merely notice that the section was saved.
  changeApplicationSection<DiagnosticsConfig>(
      [](DiagnosticsConfig& diagnostics) { diagnostics.setApplicationLoggerConfig("00ff"); });
  changeProfileSection<NetworkProxyConfig>([](NetworkProxyConfig& proxy) { proxy.setProxyEnabled(true); });
  deliverAnnouncements();
  EXPECT_EQ(changes.count(), 1) << "the logger's settings are no session setting";
}

}  // namespace
