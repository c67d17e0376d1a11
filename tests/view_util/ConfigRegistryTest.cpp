// The registry of the user interface's settings sections: defaults from an empty store, the keys
// each section writes, saving and loading again, and the rules every section shares.
#include <QSignalSpy>
#include <QStandardPaths>

#include "ConfigTestSupport.h"
#include "core/misc/HostPort.h"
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
#include "view_util/TextMessageEditorConfig.h"
#include "view_util/TrustedServerCertificatesConfig.h"
#include "view_util/palette_settings/PaletteConfig.h"

namespace {

// Every value of an option tree as "path=text", own values before children, in stored order.
QStringList flattened(const Opts& opts, const QString& prefix = QString()) {
  QStringList lines;
  for (const auto& entry : opts.values().entries()) lines.append(prefix + entry.m_key + "=" + entry.m_value);
  for (int i = 0; i < opts.children().size(); ++i) {
    const auto child = opts.children().entryAt(i);
    lines += flattened(*child.m_value, prefix + child.m_key + "/");
  }
  return lines;
}

QStringList classNames(const ConfigSections& sections) {
  QStringList names;
  for (const ConfigSection* section : sections.sections()) names.append(section->className());
  return names;
}

struct ExpectedSection {
  const char* subKey;
  QStringList keysWithDefaults;
};

class ConfigRegistryTest : public ConfigTestBase {
 protected:
  Profile* defaultProfile() { return config().findProfile("default"); }
};

TEST_F(ConfigRegistryTest, RegistersTheCoreSectionsOfTheApplicationAndOfEveryProfile) {
  start();
  EXPECT_EQ(classNames(config().commonConfigSections()),
            QStringList({"DiagnosticsConfig", "FontsAndUiScaleConfig", "GeneralConfig", "MainWindowUiConfig",
                         "PaletteConfig", "TextMessageEditorConfig", "VoipConfigSection"}));
  ASSERT_NE(defaultProfile(), nullptr);
  EXPECT_EQ(classNames(defaultProfile()->configSections()),
            QStringList({"AudioDevicesConfig", "CameraConfig", "FoldersConfig", "LoginConfig", "MainWidgetUiConfig",
                         "MyPresenceStatusConfig", "NetworkProxyConfig", "TrustedServerCertificatesConfig"}));
  EXPECT_EQ(ApplicationConfig::global(), &config());
}

TEST_F(ConfigRegistryTest, AnEmptyStoreGivesEveryDefaultAndEverySectionWritesEveryKey) {
  start();
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QList<ExpectedSection> expected = {
      {"general",
       {"m_isMinimizeToSystemTrayOnClose=TRUE", "m_isMinimizeToSystemTrayOnMinimize=FALSE", "m_viewMode=0",
        "m_isShowNumberOfUnreadMessagesOnSystemTrayIcon=TRUE", "m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon=TRUE",
        "m_isStartWhenOperatingSystemStarts=TRUE", "m_isMinimizeToSystemTrayOnStartup=FALSE",
        "m_isMainMenuVisible=TRUE", "m_isStatusBarVisible=FALSE", "m_languageCode=en"}},
      {"fonts-and-ui-scale",
       {"m_textMessageFontZoomPercent=100", "m_textMessageFontFamily=", "m_monospacedFontZoomPercent=100",
        "m_monospacedFontFamily=", "m_uiScalePercent=100", "m_fontEngineType=1"}},
      {"text-message-editor", {"m_enterKeyBehavior=0"}},
      {"palette",
       {"m_useSystemMode=FALSE", "m_isDarkMode=TRUE", "m_tintColorLight=#0a73ff", "m_tintColorDark=#0a73ff",
        "m_saturationDark=-85", "m_saturationLight=-95", "m_lightnessDark=0", "m_lightnessLight=0"}},
      {"main-window-ui", {"m_currentProfileTab=", "m_profileTabOrder/Size=0"}},
      {"diagnostics",
       {"m_applicationLoggerConfig=", "m_isVoiceEchoEnabled=FALSE", "m_isScreenSharingEchoEnabled=FALSE",
        "m_isVideoEchoEnabled=FALSE"}},
      {"voip",
       {"m_isEchoCancellationEnabled=TRUE", "m_isNoiseSuppressionEnabled=TRUE", "m_isSystemAudioProcessingEnabled=TRUE",
        "m_isAutoGainControlEnabled=TRUE", "m_isAudioEncoderEnabled=TRUE", "m_opusQualityLevel=10",
        "m_packetLossPercent=20", "m_isForwardErrorCorrectionEnabled=TRUE", "m_minJitterBufferFramesCount=10",
        "m_maxJitterBufferFramesCount=100"}},
      {"my-presence-status",
       {"m_isUserIdleDetectorEnabled=TRUE", "m_userIdleDetectorTimeoutInMinutes=15",
        "m_isUserIdleWhenScreensaverIsActiveEnabled=TRUE", "m_isUserIdleWhenSystemIsLockedEnabled=TRUE",
        "m_takeNewCameraShotInterval=5", "m_cameraShotResolution=32",
        "m_isUsePeriodicCameraShotsForMyUserPicture=FALSE"}},
      {"login", {"m_chatServerHost=", "m_chatServerPort=0", "m_userName=", "m_isAutoLoginEnabled=TRUE"}},
      {"audio-devices",
       {"m_audioInputDeviceId=", "m_audioInputDeviceName=", "m_audioInputDeviceVolume=1", "m_audioOutputDeviceId=",
        "m_audioOutputDeviceName=", "m_audioOutputDeviceVolume=1", "m_ringingDeviceName=",
        "m_isDuckingEnabled=TRUE"}},
      {"camera-config", {"m_cameraDeviceId=", "m_cameraDeviceName="}},
      {"folders-config",
       {"m_fileShareDirPath=" + FoldersConfig::defaultFileShareDirPath(), "m_downloadDirPath=" + downloads,
        "m_meetingRecordsDirPath=" + documents + "/Quelda_Records"}},
      {"main-widget-ui",
       {"m_currentRoomId=-1", "m_roomHistory=", "m_navigationPaneWidthInDip=220",
        "m_textMessengerPreferredBoundaryPosition=0", "m_openRoomWindows=", "m_issueFilterData="}},
      {"network-proxy",
       {"m_isProxyEnabled=FALSE", "m_proxyServerHost=", "m_proxyServerPort=0", "m_proxyUserName="}},
      {"trusted-server-certificates", {"m_fingerprints/Size=0"}},
  };
  ConfigSections all = ConfigSections::unite(config().commonConfigSections(), defaultProfile()->configSections());
  ASSERT_EQ(all.size(), expected.size());
  for (const ExpectedSection& section : expected) {
    SCOPED_TRACE(section.subKey);
    const ConfigSection* found = nullptr;
    for (const ConfigSection* candidate : all.sections()) {
      if (candidate->subKey() == section.subKey) found = candidate;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(flattened(found->toOpts()), section.keysWithDefaults);
    // A fresh section is the same as the loaded one.
    std::unique_ptr<ConfigSection> fresh(found->clone());
    fresh->fromOpts(Opts());
    EXPECT_TRUE(fresh->onSubclassEquals(*found));
  }
}

TEST_F(ConfigRegistryTest, SaveAndReloadGiveEqualSections) {
  start();
  Profile* work = config().getOrCreateProfile("work");

  GeneralConfig general = GeneralConfig::getFrom(&config());
  general.setViewMode(ViewMode::Split);
  general.setLanguageCode(Tr::Russian);
  general.setStatusBarVisible(true);
  general.saveTo(&config());
  FontsAndUiScaleConfig fonts = FontsAndUiScaleConfig::getFrom(&config());
  fonts.setTextMessageFontFamily("DejaVu Serif");
  fonts.setMonospacedFontZoomPercent(-5);
  fonts.setUiScalePercent(150);
  fonts.setFontEngineType(FontEngineType::CoreText);
  fonts.saveTo(&config());
  TextMessageEditorConfig editor;
  editor.setEnterKeyBehavior(9);
  editor.saveTo(&config());
  PaletteConfig palette;
  palette.m_isDarkMode = false;
  palette.m_tintColorLight = PaletteConfig::predefinedTints().at(3);
  palette.m_saturationDark = -40;
  palette.saveTo(&config());
  MainWindowUiConfig mainWindow;
  mainWindow.setProfileTabOrder({"work", "default"});
  mainWindow.setCurrentProfileTab("work");
  mainWindow.saveTo(&config());
  DiagnosticsConfig diagnostics;
  diagnostics.setApplicationLoggerConfig("0a0b");
  diagnostics.setVideoEchoEnabled(true);
  diagnostics.saveTo(&config());

  MyPresenceStatusConfig presence;
  presence.setUserIdleDetectorTimeoutInMinutes(3);
  presence.setTakeNewCameraShotInterval(0);
  presence.saveTo(work);
  LoginConfig login;
  login.setQueldaServerHost("chat.example.com");
  login.setQueldaServerPort(4433);
  login.setUserName("anna");
  login.setPassword("p&ss=w#rd + 1");
  login.setAutoLoginEnabled(false);
  login.saveTo(work);
  AudioDevicesConfig audio;
  audio.setAudioInputDevice("mic-2", "Headset");
  audio.setAudioOutputDeviceVolume(0.25);
  audio.setRingingDeviceName("Speakers");
  audio.setDuckingEnabled(false);
  audio.saveTo(work);
  CameraConfig camera;
  camera.setCamera("cam-1", "Front");
  camera.saveTo(work);
  FoldersConfig folders;
  folders.setDownloadDirPath("/tmp/downloads/");
  folders.saveTo(work);
  MainWidgetUiConfig mainWidget;
  mainWidget.setCurrentRoomId(42);
  mainWidget.setRoomHistory({3, 1, 2});
  mainWidget.setOpenRoomWindows({7});
  mainWidget.setIssueFilterData("status:open");
  mainWidget.setRoomWidgetPrefs(RoomWidgetPrefs(42, QRect(100, 200, 640, 480), 1, true, 180));
  mainWidget.setRoomWidgetPrefs(RoomWidgetPrefs(7, QRect(), 2, false, 90));
  mainWidget.saveTo(work);
  NetworkProxyConfig proxy;
  proxy.setProxyEnabled(true);
  proxy.setProxyServerHost("proxy.example.com");
  proxy.setProxyServerPort(1080);
  proxy.setProxyUserName("p");
  proxy.setProxyUserPassword(" proxy secret ");
  proxy.saveTo(work);
  TrustedServerCertificatesConfig trusted;
  trusted.setFingerprintFor(HostPort("Chat.Example.com", 4433), QByteArray(32, 'a'));
  trusted.setFingerprintFor(HostPort("a b/c=d [e]", 1), QByteArray(32, 'b'));
  trusted.setFingerprintFor(HostPort("short.example.com", 1), QByteArray(20, 'c'));
  trusted.setFingerprintFor(HostPort("", 1), QByteArray(32, 'd'));
  trusted.saveTo(work);
  settle();

  const ConfigSections common = config().commonConfigSections();
  const ConfigSections profile = work->configSections();
  restart();
  EXPECT_TRUE(config().commonConfigSections() == common);
  Profile* reloaded = config().findProfile("work");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(reloaded->configSections() == profile);
  EXPECT_EQ(LoginConfig::getFrom(reloaded).password(), "p&ss=w#rd + 1");
  EXPECT_EQ(NetworkProxyConfig::getFrom(reloaded).proxyUserPassword(), " proxy secret ");
  EXPECT_EQ(MainWidgetUiConfig::getFrom(reloaded).roomWidgetPrefs(7), RoomWidgetPrefs(7, QRect(), 2, false, 90));
  const TrustedServerCertificatesConfig& trustedAgain = TrustedServerCertificatesConfig::getFrom(reloaded);
  EXPECT_EQ(trustedAgain.fingerprintFor(HostPort(" chat.EXAMPLE.com ", 4433)), QByteArray(32, 'a'));
  EXPECT_EQ(trustedAgain.fingerprintFor(HostPort("chat.example.com", 4434)), QByteArray());
  EXPECT_EQ(trustedAgain.fingerprintFor(HostPort("a b/c=d [e]", 1)), QByteArray(32, 'b'));
  EXPECT_EQ(trustedAgain.fingerprintFor(HostPort("short.example.com", 1)), QByteArray()) << "not a SHA-256";
}

TEST_F(ConfigRegistryTest, SavingAnUnchangedCopyWritesAndAnnouncesNothing) {
  start();
  QSignalSpy configUpdated(&config(), &ApplicationConfig::configUpdated);
  QSignalSpy profileUpdated(&config(), &ApplicationConfig::profileUpdated);
  const QStringList keysBefore = QSettings().allKeys();

  GeneralConfig(GeneralConfig::getFrom(&config())).saveTo(&config());
  AudioDevicesConfig audio = AudioDevicesConfig::getFrom(defaultProfile());
  audio.setAudioInputDeviceVolume(1.0 + 1.0e-13);  // within one part in 10^12
  audio.saveTo(defaultProfile());
  QCoreApplication::processEvents();

  EXPECT_EQ(configUpdated.count(), 0);
  EXPECT_EQ(profileUpdated.count(), 0);
  EXPECT_EQ(QSettings().allKeys(), keysBefore);
}

TEST_F(ConfigRegistryTest, AChangeIsWrittenAndAnnouncedOnALaterTurnWithOldAndNewSections) {
  start();
  QSignalSpy configUpdated(&config(), &ApplicationConfig::configUpdated);
  GeneralConfig general = GeneralConfig::getFrom(&config());
  general.setMainMenuVisible(false);
  general.saveTo(&config());
  EXPECT_EQ(stored("common_configs/general/m_isMainMenuVisible"), "FALSE");
  EXPECT_EQ(configUpdated.count(), 0);
  ASSERT_TRUE(configUpdated.wait(5000));
  const auto event = configUpdated.at(0).at(0).value<ConfigUpdatedEvent>();
  EXPECT_TRUE(GeneralConfig::getFrom(event.oldConfigSections()).isMainMenuVisible());
  EXPECT_FALSE(GeneralConfig::getFrom(event.newConfigSections()).isMainMenuVisible());
}

TEST_F(ConfigRegistryTest, RegisteringASectionClassAgainKeepsTheSectionAndItsValues) {
  start();
  DiagnosticsConfig diagnostics;
  diagnostics.setVoiceEchoEnabled(true);
  diagnostics.saveTo(&config());
  config().registerCommonConfigSection(DiagnosticsConfig());
  config().registerProfileConfigSection(LoginConfig());
  EXPECT_TRUE(DiagnosticsConfig::getFrom(&config()).isVoiceEchoEnabled());
}

TEST_F(ConfigRegistryTest, ASectionAskedOfAContainerWithoutItIsLoggedAndAnsweredWithDefaults) {
  start();
  LogCapture log;
  const LoginConfig& login = LoginConfig::getFrom(&config());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "ConfigSection not found by configSectionClassName=LoginConfig"));
  EXPECT_TRUE(login == LoginConfig());
  EXPECT_EQ(&LoginConfig::getFrom(&config()), &login);
  EXPECT_EQ(config().commonConfigSections().findConfigSectionByClassName("LoginConfig"), nullptr);
}

TEST_F(ConfigRegistryTest, AStoredTextThatDoesNotReadGivesTheKeysDefaultAndTheOthersLoad) {
  store("common_configs/general/m_isMainMenuVisible", "maybe");
  store("common_configs/general/m_isStatusBarVisible", " true ");
  store("common_configs/general/m_viewMode", "5");
  LogCapture log;
  start();
  const GeneralConfig& general = GeneralConfig::getFrom(&config());
  EXPECT_TRUE(general.isMainMenuVisible());
  EXPECT_TRUE(general.isStatusBarVisible());
  EXPECT_EQ(general.viewMode(), ViewMode::Single);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid strValue:"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected value: 5"));
}

TEST_F(ConfigRegistryTest, CloneAndAssignCopyEveryFieldAndTheSectionName) {
  MainWidgetUiConfig changed;
  changed.setNavigationPaneWidthInDip(300);
  changed.setRoomWidgetPrefs(RoomWidgetPrefs(5, QRect(1, 2, 3, 4), 1, false, 10));
  std::unique_ptr<ConfigSection> clone(changed.clone());
  EXPECT_EQ(clone->subKey(), "main-widget-ui");
  EXPECT_EQ(clone->className(), "MainWidgetUiConfig");
  EXPECT_TRUE(clone->onSubclassEquals(changed));
  MainWidgetUiConfig target;
  EXPECT_FALSE(target.onSubclassEquals(changed));
  target.onSubclassAssign(changed);
  EXPECT_TRUE(target == changed);
}

}  // namespace
