// The load rules, fallbacks and comparisons of each settings section, and their value classes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QStandardPaths>

#include "core/misc/PasswordEncryptor.h"
#include "core/serialization/ArgList.h"
#include "core/xml_util/XmlContent.h"
#include "look/Typography.h"
#include "media/audio_devices/AudioInput.h"
#include "media/web_cam_kit/CameraInfo.h"
#include "network/ProxySettings.h"
#include "network/UserLoginSettings.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "support/LogCapture.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/CameraConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/FoldersConfig.h"
#include "view_util/FontsAndUiScaleConfig.h"
#include "view_util/GeneralConfig.h"
#include "view_util/LoginConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/MainWindowUiConfig.h"
#include "view_util/MyPresenceStatusConfig.h"
#include "view_util/NetworkProxyConfig.h"
#include "view_util/SettingsFilePasswords.h"
#include "view_util/TextMessageEditorConfig.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "views/message_editor/EnterKeyBehavior.h"

namespace {

// Where the sections write their passwords is process-wide, set by the configuration that a test
// before may have made: each test here sets its own and leaves the one it found.
class SettingsFilePasswordsScope {
 public:
  // The initializer list reads both switches before the body overwrites them. Setting first and
  // reading afterwards would save the test's own values, and the destructor would then restore
  // nothing.
  SettingsFilePasswordsScope(bool isFilePrivate, bool isEnabled)
      : m_wasFilePrivate(SettingsFilePasswords::isFilePrivate()), m_wasEnabled(SettingsFilePasswords::isEnabled()) {
    SettingsFilePasswords::setFilePrivate(isFilePrivate);
    SettingsFilePasswords::setEnabled(isEnabled);
  }
  // Runs on every way out of the scope, also when a failed ASSERT returns early, so the switches
  // do not leak into the next test.
  ~SettingsFilePasswordsScope() {
    SettingsFilePasswords::setFilePrivate(m_wasFilePrivate);
    SettingsFilePasswords::setEnabled(m_wasEnabled);
  }

 private:
  bool m_wasFilePrivate;
  bool m_wasEnabled;
};

// Feeds the given key and value texts to a default-constructed section, as a load from the
// settings would. Keys that are not listed stay absent, so a test sees the section's own rule for
// them. The section needs a default constructor and a fromOpts that can be called with the Opts
// alone.
template <class Section>
Section loaded(std::initializer_list<std::pair<const char*, const char*>> stored) {
  Opts opts;
  for (const auto& [key, value] : stored) opts.putString(QString::fromLatin1(key), QString::fromUtf8(value));
  Section section;
  section.fromOpts(opts);
  return section;
}

TEST(GeneralConfigTest, LanguageAndViewModeLoadRules) {
  LogCapture log;
  // An unknown code does not fail the load: the section falls back to English and the problem goes
  // to the log only.
  EXPECT_EQ(loaded<GeneralConfig>({{"m_languageCode", "xx"}}).languageCode(), Tr::English);
  EXPECT_TRUE(log.contains("LanguageId not found by languageCode:"));
  const GeneralConfig russian = loaded<GeneralConfig>({{"m_languageCode", "ru"}});
  EXPECT_EQ(russian.languageCode(), Tr::Russian);
  EXPECT_EQ(russian.toOpts().getString("m_languageCode", QString()), "ru");
  EXPECT_EQ(loaded<GeneralConfig>({{"m_viewMode", "2"}}).viewMode(), ViewMode::Mobile);
}

TEST(GeneralConfigTest, OnlyTheWebDownloadReadsTheStartWithTheSystemSwitch) {
  Opts opts;
  // The stored value is the opposite of what the app store section below is set to, so the two
  // channels must end up with different answers.
  opts.putString("m_isStartWhenOperatingSystemStarts", "FALSE");
  GeneralConfig web;
  web.fromOpts(opts, DistributionChannel::Web);
  EXPECT_FALSE(web.isStartWhenOperatingSystemStarts());

  GeneralConfig appStore;
  // Set before the load, so that a load which did read the key would turn it to false and be
  // noticed.
  appStore.setStartWhenOperatingSystemStarts(true);
  appStore.fromOpts(opts, DistributionChannel::AppStore);
  EXPECT_TRUE(appStore.isStartWhenOperatingSystemStarts());  // kept as it was
  // With nothing stored the switch is left alone as well. Writing does not depend on the channel
  // of the load: toOpts still stores the switch.
  appStore.fromOpts(Opts(), DistributionChannel::AppStore);
  EXPECT_TRUE(appStore.toOpts().getString("m_isStartWhenOperatingSystemStarts", QString()) == "TRUE");
}

TEST(ValueClassTest, NamesNumbersAndUnknownValues) {
  LogCapture log;
  // The numbers 0 to 2 are the valid ones, so 3 is the first past the end. fromInt reports it and
  // falls back to Single.
  EXPECT_EQ(ViewMode::fromInt(3), ViewMode::Single);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 3"));
  // An object built straight from a cast enum value keeps the 3. Only name() notices it, logs it
  // and answers with the digits.
  EXPECT_EQ(ViewMode(ViewMode::Value(3)).name(), "3");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 3"));
  EXPECT_EQ(ViewMode(ViewMode::Split).name(), "Split");
  EXPECT_EQ(ViewMode::all().size(), 3);

  EXPECT_EQ(FontEngineType::osStandard(), FontEngineType::FreeType);
  EXPECT_EQ(FontEngineType(FontEngineType::CoreText).name(), "CoreText");
  // Unknown is counted in all() and comes first, so the four entries are Unknown and three others.
  // Code that walks the list meets it too.
  EXPECT_EQ(FontEngineType::all().size(), 4);
  EXPECT_EQ(FontEngineType::all().first(), FontEngineType::Unknown);

  // The position in this list is the number of the behaviour, and settings store that number.
  // Putting a new behaviour in the middle would change the meaning of numbers already stored; a
  // new one has to go at the end.
  const QStringList enterNames = {"SendByEnterNewLineByCtrlEnterOrShiftEnter", "SendByEnterNewLineByCtrlEnter",
                                  "SendByEnterNewLineByShiftEnter", "NewLineByEnterSendByCtrlEnterOrShiftEnter",
                                  "NewLineByEnterSendByCtrlEnter", "NewLineByEnterSendByShiftEnter",
                                  "NewLineByEnterSendBySendButton"};
  for (int i = 0; i < enterNames.size(); ++i) EXPECT_EQ(EnterKeyBehavior::fromInt(i).name(), enterNames.at(i));
  // Emptied so that the message about 9 is looked for among new entries only.
  log.clear();
  EXPECT_EQ(EnterKeyBehavior::fromInt(9), EnterKeyBehavior::SendByEnterNewLineByCtrlEnterOrShiftEnter);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 9"));
  // The names cover 0 to 6, so 7 is the first number without one, and name() answers with its
  // digits.
  EXPECT_EQ(EnterKeyBehavior(EnterKeyBehavior::Value(7)).name(), "7");
}

// The steps lie 25 apart, so the border between two of them is 12.5 above the lower one: 112 goes
// down to 100 and 113 up to 125, 137 down to 125 and 138 up to 150. Whole numbers never hit a
// border exactly, so there is no tie to settle. Whatever is below 100 or above 200 ends at the
// nearer end, as -5 and 1000 do.
TEST(FontsAndUiScaleConfigTest, UiScaleSnapsToTheNearestValidStep) {
  const QList<std::pair<int, int>> cases = {{0, 100},   {99, 100},  {100, 100}, {112, 100}, {113, 125},
                                            {125, 125}, {137, 125}, {138, 150}, {162, 150}, {163, 175},
                                            {187, 175}, {188, 200}, {201, 200}, {1000, 200}, {-5, 100}};
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    EXPECT_EQ(FontsAndUiScaleConfig::roundUiScalePercentToValidValue(stored), expected);
    // Each number is checked a second time through a load, which shows that fromOpts applies the
    // same rounding as the static function. The byte array holds the text that loaded() gets as a
    // plain pointer.
    const QByteArray text = QByteArray::number(stored);
    EXPECT_EQ(loaded<FontsAndUiScaleConfig>({{"m_uiScalePercent", text.constData()}}).uiScalePercent(), expected);
  }
  // Text that is no number ends at 100, the same result that a stored 0 gives.
  EXPECT_EQ(loaded<FontsAndUiScaleConfig>({{"m_uiScalePercent", "large"}}).uiScalePercent(), 100);
  EXPECT_EQ(FontsAndUiScaleConfig::uiScalePercentValidValues(), QList<int>({100, 125, 150, 175, 200}));
}

TEST(FontsAndUiScaleConfigTest, EngineZoomsAndFamilies) {
  LogCapture log;
  // A number out of range loads as Unknown, not as the FreeType that a fresh section starts with:
  // a bad stored value and a missing one end differently.
  EXPECT_EQ(loaded<FontsAndUiScaleConfig>({{"m_fontEngineType", "7"}}).fontEngineType(), FontEngineType::Unknown);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 7"));
  EXPECT_EQ(FontsAndUiScaleConfig().fontEngineType(), FontEngineType::FreeType);

  // Zooms are not snapped or raised as the UI scale is. Here 0 and negative percentages are
  // ordinary values, so 0 must not be taken for "nothing stored".
  const FontsAndUiScaleConfig zooms =
      loaded<FontsAndUiScaleConfig>({{"m_textMessageFontZoomPercent", "0"}, {"m_monospacedFontZoomPercent", "-20"}});
  EXPECT_EQ(zooms.textMessageFontZoomPercent(), 0);
  EXPECT_EQ(zooms.monospacedFontZoomPercent(), -20);

  // A family that was never chosen stays empty inside the section, and the getter answers with the
  // family that the application's font, or the monospaced font, really resolves to.
  FontsAndUiScaleConfig fresh;
  EXPECT_EQ(fresh.textMessageFontFamily(), QFontInfo(QApplication::font()).family());
  EXPECT_EQ(fresh.monospacedFontFamily(), QFontInfo(Typography::global()->monospacedFont()).family());
  EXPECT_EQ(fresh.toOpts().getString("m_textMessageFontFamily", "<none>"), "");
  fresh.setTextMessageFontFamily("Chosen");
  EXPECT_EQ(fresh.textMessageFontFamily(), "Chosen");
}

TEST(AudioDevicesConfigTest, EmptyIdsAnswerWithTheSystemDefaultAsFirstSeen) {
  // Installed before any section of this test asks for a device, because the first answer is the
  // one that is kept.
  auto audio = std::make_shared<VirtualAudioBackend>();
  audio->addDevice(PlatformAudioDirection::Input, "mic-1", "Built-in Microphone");
  audio->addDevice(PlatformAudioDirection::Input, "mic-2", "Headset");
  audio->addDevice(PlatformAudioDirection::Output, "out-1", "Speakers");
  PlatformAudio::setBackend(audio);

  AudioDevicesConfig fresh;
  // Compared with what AudioInput answers and not with a literal such as "mic-1": the remembered
  // default outlives a single section, so something earlier in the process may have settled it
  // already.
  EXPECT_EQ(fresh.audioInputDeviceId(), AudioInput::defaultInputAudioDevice().id());
  EXPECT_FALSE(fresh.audioInputDeviceId().isEmpty());
  const QString firstName = fresh.audioInputDeviceName();
  const QString output = fresh.audioOutputDeviceId();
  EXPECT_FALSE(output.isEmpty());
  // The default only appears in the getter. The stored id stays empty, so the section still means
  // "the system's device" after a save.
  EXPECT_EQ(fresh.toOpts().getString("m_audioInputDeviceId", "<none>"), "");

  // The system's default changes while the program runs: the sections keep the first answer.
  audio->setDefaultDevice(PlatformAudioDirection::Input, "mic-2");
  // This is a new section, so the remembered default is shared between sections and not held by
  // the one that asked first.
  EXPECT_EQ(AudioDevicesConfig().audioInputDeviceName(), firstName);

  // A chosen device is returned as it was set, without a look at the default. Choosing the input
  // leaves the ringing device unset, and its name is answered as empty text.
  AudioDevicesConfig chosen;
  chosen.setAudioInputDevice("mic-2", "Headset");
  EXPECT_EQ(chosen.audioInputDeviceId(), "mic-2");
  EXPECT_EQ(chosen.ringingDeviceName(), "");
  // The backend is process-wide. Taking it out here keeps the made-up devices from the tests that
  // follow.
  PlatformAudio::setBackend(nullptr);
}

TEST(AudioDevicesConfigTest, VolumesCompareWithinOnePartInATrillionAndStoreSixDigits) {
  AudioDevicesConfig a;
  AudioDevicesConfig b;
  // The tolerance is relative to the size of the volumes: near 1.0 a difference of 1.0e-13 is a
  // tenth of the allowed part in a trillion, so the sections count as equal.
  b.setAudioInputDeviceVolume(1.0 + 1.0e-13);
  EXPECT_TRUE(a == b);
  // Against exactly zero a relative tolerance shrinks to nothing. The same 1.0e-13 that passed
  // near 1.0 is now a difference, and only zero equals zero.
  a.setAudioInputDeviceVolume(0.0);
  b.setAudioInputDeviceVolume(1.0e-13);
  EXPECT_FALSE(a == b);
  b.setAudioInputDeviceVolume(0.0);
  EXPECT_TRUE(a == b);

  AudioDevicesConfig third;
  // One third has no short decimal form, so the six stored digits lose about 3.3e-7. That is far
  // more than the comparison tolerates, which is why the reloaded volume is checked against
  // 0.333333 and not against 1.0 / 3.0.
  third.setAudioOutputDeviceVolume(1.0 / 3.0);
  const Opts opts = third.toOpts();
  EXPECT_EQ(opts.getString("m_audioOutputDeviceVolume", QString()), "0.333333");
  AudioDevicesConfig back;
  back.fromOpts(opts);
  EXPECT_DOUBLE_EQ(back.audioOutputDeviceVolume(), 0.333333);
}

TEST(CameraConfigTest, EmptyCameraIsTheDefaultCamera) {
  CameraConfig fresh;
  // The getters answer for the default camera while the stored id stays empty, as the check of
  // toOpts below shows. Code that needs to know whether a camera was chosen cannot tell it from
  // these getters alone.
  EXPECT_EQ(fresh.cameraDeviceId(), "DefaultCameraDevice");
  EXPECT_EQ(fresh.cameraDeviceName(), "Default");
  EXPECT_EQ(fresh.cameraInfo(), CameraInfo::DefaultCameraInfo);
  EXPECT_EQ(fresh.toOpts().getString("m_cameraDeviceId", "<none>"), "");
  EXPECT_FALSE(CameraInfo::DefaultCameraInfo.isNull());
  // Null is a state of its own and not the same as having empty texts: an info built from two
  // empty strings is not null and differs from a default-constructed one.
  EXPECT_TRUE(CameraInfo().isNull());
  EXPECT_FALSE(CameraInfo("", "").isNull());
  EXPECT_NE(CameraInfo(), CameraInfo("", ""));
  EXPECT_TRUE(CameraInfo().toString().endsWith("CameraInfo[Null]")) << CameraInfo().toString().toStdString();
  EXPECT_TRUE(CameraInfo("a", "b").toString().contains("m_cameraDeviceId=a"));
}

TEST(FoldersConfigTest, EmptyFoldersBecomeTheSystemsAndStoredOnesStayAsTheyAre) {
  // A key that is present but empty counts as not set. A stored path is taken over letter by
  // letter: the trailing slash stays and nothing requires the folder to exist.
  const FoldersConfig folders =
      loaded<FoldersConfig>({{"m_downloadDirPath", ""}, {"m_fileShareDirPath", "/home/a/share/"}});
  EXPECT_EQ(folders.downloadDirPath(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
  EXPECT_EQ(folders.fileShareDirPath(), "/home/a/share/");
  EXPECT_EQ(FoldersConfig::defaultMeetingRecordsDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Quelda_Records");
  // Asking for the default path must not create the folder. The check needs a documents location
  // without such a folder, so a run that leaves one there makes it fail.
  EXPECT_FALSE(QFileInfo::exists(FoldersConfig::defaultMeetingRecordsDirPath()));
}

TEST(DiagnosticsConfigTest, FreshSectionHasTheEchoesOffAndNoLoggerText) {
  // Built without any load, so these are the values the members themselves start with.
  const DiagnosticsConfig fresh;
  EXPECT_FALSE(fresh.isVoiceEchoEnabled() || fresh.isScreenSharingEchoEnabled() || fresh.isVideoEchoEnabled());
  EXPECT_TRUE(fresh.applicationLoggerConfig().isEmpty());
}

TEST(LoginConfigTest, ValidityForLogin) {
  // The fields are filled one at a time, so that the check with port 0 fails for the port alone:
  // host, user name and password are already in place by then.
  LoginConfig login;
  EXPECT_FALSE(login.isValidForLogin());
  EXPECT_TRUE(login.isAutoLoginEnabled());
  // This setter and the two after it strip blanks at both ends, so pasted text with stray blanks
  // still works.
  login.setQueldaServerHost(" chat.example.com ");
  EXPECT_EQ(login.queldaServerHost(), "chat.example.com");
  login.setUserName("  anna ");
  EXPECT_EQ(login.userName(), "anna");
  login.setPassword(" secret ");
  EXPECT_EQ(login.password(), "secret");
  EXPECT_FALSE(login.isValidForLogin());  // port 0
  login.setQueldaServerPort(4433);
  EXPECT_TRUE(login.isValidForLogin());
  // A password can be too long as well: 129 characters are refused while every other field is
  // unchanged from the valid state above.
  login.setPassword(QString(129, 'x'));
  EXPECT_FALSE(login.isValidForLogin());

  // The section is not valid for login at this point, yet the settings are handed out with their
  // fields. Callers have to ask isValidForLogin themselves.
  const UserLoginSettings settings = login.userLoginSettings();
  EXPECT_EQ(settings.queldaServerHost(), "chat.example.com");
  EXPECT_EQ(settings.queldaServerPort(), 4433);
  EXPECT_EQ(settings.userName(), "anna");
}

TEST(LoginConfigTest, LoadedHostKeepsBlanksAndAPasswordOnlyDifferenceIsADifference) {
  const SettingsFilePasswordsScope noPrivateFile(false, false);
  // Loading trims the user name but not the host, whereas the host's setter does trim. The host is
  // stored under m_chatServerHost although its getter is named differently; renaming the key would
  // lose hosts already stored.
  const LoginConfig stored = loaded<LoginConfig>({{"m_chatServerHost", " host "}, {"m_userName", " bob "}});
  EXPECT_EQ(stored.queldaServerHost(), " host ");
  EXPECT_EQ(stored.userName(), "bob");
  // The copy differs in the password only. operator== sees that, while isSameHostPortUserName
  // ignores it, so the two are not interchangeable when deciding whether a login changed.
  LoginConfig other = stored;
  other.setPassword("changed");
  EXPECT_FALSE(stored == other);
  EXPECT_TRUE(stored.isSameHostPortUserName(other));
  // find answers with a null pointer for an absent key, so this checks that the key is missing and
  // not merely empty.
  EXPECT_FALSE(other.toOpts().values().find("m_password"));
}

TEST(NetworkProxyConfigTest, ProxySettingsOnlyWhileTheSwitchIsOn) {
  const SettingsFilePasswordsScope noPrivateFile(false, false);
  NetworkProxyConfig proxy;
  proxy.setProxyServerHost("proxy");
  proxy.setProxyServerPort(1080);
  // Host and port are already set, so the null result comes from the switch alone.
  EXPECT_TRUE(proxy.proxySettings().isNull());
  proxy.setProxyEnabled(true);
  proxy.setProxyUserName("u");
  proxy.setProxyUserPassword("pw");
  // The settings are built from the section's state at the call, so the user name and password set
  // after the switch are included.
  const ProxySettings settings = proxy.proxySettings();
  EXPECT_FALSE(settings.isNull());
  EXPECT_EQ(settings.host(), "proxy");
  EXPECT_EQ(settings.port(), 1080);
  EXPECT_EQ(settings.password(), "pw");
  // The password was just handed out by proxySettings, yet it is kept out of what gets stored.
  EXPECT_FALSE(proxy.toOpts().values().find("m_proxyUserPassword"));
}

// A section writes its password, scrambled, only into a file that its owner alone can read: every
// password where no secret service is, else one other than the password the secret store was seen
// to keep. Dumps of the sections show the password's length only.
TEST(SettingsFilePasswordsTest, APasswordGoesIntoAPrivateFileUnlessTheSecretStoreKeepsIt) {
  // A password is written when the file is private, the password is not empty, and either
  // isEnabled asks for every password or the password differs from the one in keptBySecretStore.
  struct Case {
    bool isFilePrivate;
    bool isEnabled;
    const char* password;
    const char* keptBySecretStore;
    bool isWritten;
  };
  // With a private file and isEnabled off, "pw" against a kept "old" is written because the store
  // lacks the new one, while "pw" against "pw" is not. With isEnabled on, the same pair is written
  // regardless. A file that is not private gets no password in either setting, and an empty
  // password is not written even where all are.
  const Case cases[] = {
      {false, false, "pw", "", false},   {false, true, "pw", "pw", false}, {true, false, "pw", "", true},
      {true, false, "pw", "old", true},  {true, false, "pw", "pw", false}, {true, true, "pw", "pw", true},
      {true, true, "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "private " << c.isFilePrivate << ", all " << c.isEnabled << ", password '"
                                      << c.password << "', kept '" << c.keptBySecretStore << "'");
    // Must stand before the toOpts calls, which depend on the switches. Being inside the loop, it
    // restores them before the next case sets its own.
    const SettingsFilePasswordsScope scope(c.isFilePrivate, c.isEnabled);
    LoginConfig login;
    login.setPassword(c.password);
    login.setPasswordKeptBySecretStore(c.keptBySecretStore);
    NetworkProxyConfig proxy;
    proxy.setProxyUserPassword(c.password);
    proxy.setProxyUserPasswordKeptBySecretStore(c.keptBySecretStore);
    // The Opts stay in named variables for as long as the pointers that find returned are in use.
    const Opts loginOpts = login.toOpts();
    const QString* loginValue = loginOpts.values().find("m_password");
    const Opts proxyOpts = proxy.toOpts();
    const QString* proxyValue = proxyOpts.values().find("m_proxyUserPassword");
    EXPECT_EQ(loginValue != nullptr, c.isWritten);
    EXPECT_EQ(proxyValue != nullptr, c.isWritten);
    if (c.isWritten) {
      // Loading the stored text gives the password back, so the scrambling has to stay reversible
      // and both directions must change together.
      EXPECT_EQ(loaded<LoginConfig>({{"m_password", loginValue->toUtf8().constData()}}).password(), c.password);
    }
    // What the store keeps is no setting: it neither tells two sections apart nor travels in a dump.
    LoginConfig other = login;
    other.setPasswordKeptBySecretStore(QString());
    EXPECT_TRUE(login == other);
    XmlContent dump;
    login.toXml(&dump);
    proxy.toXml(&dump);
    // The dump is searched only where there is a password to find. It is searched in the cases
    // that write the password to the file too, since a dump must not carry the scrambled form in
    // either case.
    if (*c.password) {
      EXPECT_FALSE(dump.toXmlString().contains(PasswordEncryptor::encryptPassword(c.password)));
    }
  }
}

TEST(MainWindowUiConfigTest, TabOrdersCompareAsJoinedNames) {
  MainWindowUiConfig one;
  // One tab named "a,b" and two tabs "a" and "b" both join to "a,b" and therefore compare equal.
  // The order can only be told apart reliably while tab names contain no comma.
  one.setProfileTabOrder({"a,b"});
  MainWindowUiConfig two;
  two.setProfileTabOrder({"a", "b"});
  EXPECT_TRUE(one == two);
  two.setCurrentProfileTab("a");
  EXPECT_FALSE(one == two);
}

TEST(MyPresenceStatusConfigTest, ClampedAccessorsLeaveTheStoredValues) {
  const MyPresenceStatusConfig fresh;
  EXPECT_TRUE(fresh.isUserIdleDetectorEnabled());
  EXPECT_EQ(fresh.userIdleDetectorTimeoutInMinutes(), 15);
  EXPECT_FALSE(fresh.isUsePeriodicCameraShotsForMyUserPicture());
  EXPECT_EQ(fresh.takeNewCameraShotInterval(), 5);
  EXPECT_EQ(fresh.cameraShotResolution(), 32);

  struct Case {
    const char* interval;
    int clampedInterval;
    const char* resolution;
    int clampedResolution;
  };
  // The interval is held within 1 to 60 and the resolution within 8 to 256: 0 becomes 1, 61
  // becomes 60, 4 becomes 8 and 1000 becomes 256, while 30 and 64 pass unchanged.
  const QList<Case> cases = {{"0", 1, "4", 8}, {"61", 60, "1000", 256}, {"30", 30, "64", 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    const auto section = loaded<MyPresenceStatusConfig>(
        {{"m_takeNewCameraShotInterval", c.interval}, {"m_cameraShotResolution", c.resolution}});
    EXPECT_EQ(section.takeNewCameraShotInterval(), c.clampedInterval);
    EXPECT_EQ(section.cameraShotResolution(), c.clampedResolution);
    // Saving writes the text that was loaded and not the clamped number, so loading and saving
    // does not alter the user's file.
    EXPECT_EQ(section.toOpts().getString("m_takeNewCameraShotInterval", QString()), c.interval);
    EXPECT_EQ(section.toOpts().getString("m_cameraShotResolution", QString()), c.resolution);
  }
}

TEST(TextMessageEditorConfigTest, TheNumberIsKeptAsStored) {
  const auto editor = loaded<TextMessageEditorConfig>({{"m_enterKeyBehavior", "9"}});
  // The section does not pass the number through EnterKeyBehavior::fromInt, which would turn 9
  // into the first behaviour. Whoever uses the number has to convert it.
  EXPECT_EQ(editor.enterKeyBehavior(), 9);
  EXPECT_EQ(editor.toOpts().getString("m_enterKeyBehavior", QString()), "9");
}

TEST(RoomWidgetPrefsTest, HexTextOfTheSample) {
  const RoomWidgetPrefs prefs(42, QRect(100, 200, 640, 480), 1, true, 180);
  // A round trip alone would still pass if writing and reading changed together. The fixed text
  // catches that, because preferences already stored have to stay readable.
  EXPECT_EQ(prefs.toHexString(),
            "082a000000000000002264000000c800000080020000e00100000201010106b4000000");
  RoomWidgetPrefs back;
  ASSERT_TRUE(RoomWidgetPrefs::fromHexString(prefs.toHexString(), &back));
  EXPECT_EQ(back, prefs);
  EXPECT_TRUE(RoomWidgetPrefs().isNull());
  // Null is kept apart from the values: preferences made of zeros and an empty rectangle are not
  // null.
  EXPECT_NE(RoomWidgetPrefs(), RoomWidgetPrefs(0, QRect(), 0, false, 0));
}

TEST(RoomWidgetPrefsTest, KeysAndValuesThatDoNotReadAreSkipped) {
  const QString good = RoomWidgetPrefs(9, QRect(1, 1, 2, 2), 0, false, 50).toHexString();
  // A well-formed list that ends one element early: the room, the rectangle, the small number and
  // the flag are there, the last number is missing. It passes every earlier step of reading and
  // fails only at the check of the arguments.
  ArgList fourElements;
  fourElements.appendInt64(1);
  fourElements.appendRect(QRect());
  fourElements.appendInt8(0);
  fourElements.appendBool(true);
  struct Case {
    QString key;
    QString value;
    const char* log;
  };
  // The cases go through the steps of reading in order: the room number in the key, the hex text,
  // the argument list in the bytes, and the arguments themselves. "0a1" has an odd number of
  // digits and "zz" has none that are hex, while "ff00" is proper hex that does not read as a
  // list.
  const QList<Case> cases = {
      {"RoomWidgetPrefs[abc]", good, "Wrong key:"},
      {"RoomWidgetPrefs[", good, "Wrong key:"},
      {"RoomWidgetPrefs[5]", "0a1", "Wrong hexString:"},
      {"RoomWidgetPrefs[5]", "zz", "Wrong hexString:"},
      {"RoomWidgetPrefs[5]", "ff00", "Wrong serializedArgs:"},
      {"RoomWidgetPrefs[5]", QString::fromLatin1(fourElements.data().toHex()), "Wrong args:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.toStdString() + " " + c.value.toStdString());
    LogCapture log;
    Opts opts;
    opts.putString(c.key, c.value);
    // A key of another setting lies in the same Opts and must not end up in the map.
    opts.putString("m_currentRoomId", "3");
    RoomWidgetPrefsMap map;
    // Put in beforehand so that the empty map below shows two things: the bad entry was skipped,
    // and loadFrom dropped what the map held before.
    map.insert(RoomWidgetPrefs(1, QRect(), 0, true, 1));
    map.loadFrom(opts);
    EXPECT_TRUE(map.map().isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.log));
  }
  // Only the key's last character is dropped, and the key's number wins over the value's.
  Opts opts;
  opts.putString("RoomWidgetPrefs[12x", good);
  RoomWidgetPrefsMap map;
  map.loadFrom(opts);
  ASSERT_EQ(map.map().keys(), QList<qint64>({12}));
  // The entry is filed under 12 but not rewritten, so it still answers with the room 9 from its
  // value. Look-ups have to go by the map's key.
  EXPECT_EQ(map.find(12).roomId(), 9);
}

TEST(MainWidgetUiConfigTest, DefaultsListsAndRoomPreferences) {
  const MainWidgetUiConfig fresh;
  EXPECT_EQ(fresh.currentRoomId(), -1);
  EXPECT_EQ(fresh.navigationPaneWidthInDip(), 220);
  EXPECT_TRUE(fresh.roomHistory().isEmpty());
  // A room without stored preferences gets usable defaults that carry the room's id, not a null
  // object.
  EXPECT_EQ(fresh.roomWidgetPrefs(5), RoomWidgetPrefs(5, QRect(), 0, true, 180));

  LogCapture log;
  EXPECT_EQ(loaded<MainWidgetUiConfig>({{"m_roomHistory", "3,1,2"}}).roomHistory(), QList<qint64>({3, 1, 2}));
  // One unreadable item discards the whole list: the 3 before it is not kept.
  EXPECT_TRUE(loaded<MainWidgetUiConfig>({{"m_roomHistory", "3,x"}}).roomHistory().isEmpty());
  // The log covers both loads, so the good list caused no message and the bad one exactly one.
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);

  MainWidgetUiConfig three;
  // Inserted out of order, to show below that the keys are written in ascending order of the rooms
  // and not in the order of insertion.
  for (qint64 room : {30, 10, 20}) three.setRoomWidgetPrefs(RoomWidgetPrefs(room, QRect(0, 0, 8, 8), 1, false, 99));
  const Opts opts = three.toOpts();
  QStringList prefsKeys;
  for (const auto& entry : opts.values().entries()) {
    if (entry.m_key.startsWith("RoomWidgetPrefs[")) prefsKeys.append(entry.m_key);
  }
  EXPECT_EQ(prefsKeys, QStringList({"RoomWidgetPrefs[10]", "RoomWidgetPrefs[20]", "RoomWidgetPrefs[30]"}));
  MainWidgetUiConfig back;
  back.fromOpts(opts);
  EXPECT_TRUE(back == three);
}

TEST(PaletteConfigTest, DefaultsTintsAndSystemMode) {
  const PaletteConfig fresh;
  EXPECT_TRUE(fresh.m_isDarkMode);
  EXPECT_FALSE(fresh.m_useSystemMode);
  EXPECT_EQ(fresh.m_tintColorLight, QColor("#0a73ff"));
  EXPECT_EQ(PaletteConfig::predefinedTints().size(), 8);
  EXPECT_EQ(PaletteConfig::predefinedTints().last(), QColor("#989898"));
  // Text that is no colour falls back to the default tint, while colour names are accepted as well
  // as hex values.
  EXPECT_EQ(loaded<PaletteConfig>({{"m_tintColorDark", "not a colour"}}).m_tintColorDark, QColor("#0a73ff"));
  EXPECT_EQ(loaded<PaletteConfig>({{"m_tintColorDark", "red"}}).m_tintColorDark, QColor(Qt::red));

  // Where the appearance cannot be watched, system mode stays off and the stored mode applies.
  const auto unwatched = loaded<PaletteConfig>({{"m_useSystemMode", "TRUE"}, {"m_isDarkMode", "FALSE"}});
  EXPECT_FALSE(unwatched.m_useSystemMode);
  EXPECT_FALSE(unwatched.m_isDarkMode);
  PaletteConfig palette;
  // The setter follows the same rule as the load: without a way to ask the system, the request is
  // dropped.
  palette.setUseSystemMode(true);
  EXPECT_FALSE(palette.m_useSystemMode);

  // With both queries answering true, system mode is taken up and the system's dark appearance
  // wins over the stored FALSE.
  PaletteConfig::setSystemThemeQueries([] { return true; }, [] { return true; });
  const auto followed = loaded<PaletteConfig>({{"m_useSystemMode", "TRUE"}, {"m_isDarkMode", "FALSE"}});
  EXPECT_TRUE(followed.m_useSystemMode);
  EXPECT_TRUE(followed.m_isDarkMode);
  // The same object refused this before the queries were set, so the setter asks them at the time
  // of the call.
  palette.setUseSystemMode(true);
  EXPECT_TRUE(palette.m_useSystemMode);
  // The queries are shared by all palettes of the process; taking them out returns later tests to
  // the unwatched state.
  PaletteConfig::setSystemThemeQueries(nullptr, nullptr);

  PaletteConfig other = fresh;
  EXPECT_TRUE(other == fresh);
  other.m_lightnessLight = 1;
  EXPECT_FALSE(other == fresh);
}

}  // namespace
