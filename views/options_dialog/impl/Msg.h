#pragma once
// The texts of the options dialog and its pages, in the current display language.
class QString;

namespace options_dialog_impl {
namespace Msg {

const QString& profileSpecificSettings();
const QString& commonSettingsToAllProfiles();
const QString& queldaServerAddress();
const QString& userAuthentication();
const QString& otherOptions();
const QString& automaticLogin();
const QString& proxySettings();
const QString& useSocks5ProxyServer();
const QString& proxyHost();
const QString& proxyPort();
const QString& username();
const QString& proxyAddress();
const QString& proxyUserAuthentication();
const QString& proxyInfo();
const QString& general();
const QString& systemTrayIcon();
const QString& minimizeOnClose();
const QString& minimizeOnMinimize();
const QString& showUnread();
const QString& blinkUnread();
const QString& startWithSystem();
const QString& minimizeOnStartup();
const QString& showStatusBar();
const QString& viewOptions();
const QString& viewMode();
const QString& single();
const QString& split();
const QString& closeMinimizeBehavior();
const QString& startupOptions();
const QString& fontsAndUiScale();
const QString& textMessageFont();
const QString& monospacedFont();
const QString& userInterfaceScale();
const QString& fontEngine();
const QString& restartRequired();
const QString& freeTypeTip();
const QString& direct2DTip();
const QString& diagnostics();
const QString& echoSettings();
const QString& voiceEcho();
const QString& screenSharingEcho();
const QString& videoEcho();
const QString& folders();
const QString& downloadDirectory();
const QString& meetingRecordsDirectory();
const QString& selectDownloadDirectory();
const QString& selectMeetingRecordsDirectory();
const QString& messageEditor();
const QString& theEnterKeyBehavior();
const QString& myPresenceStatus();
const QString& inactiveFor();
const QString& minutes();
const QString& awayWhenScreensaver();
const QString& awayWhenLocked();
const QString& livePresence();
const QString& usePeriodicCameraShots();
const QString& takeNewCameraShotEvery();
const QString& seconds();
const QString& cameraShotResolution();
const QString& audioDevices();
const QString& camera();

}  // namespace Msg
}  // namespace options_dialog_impl
