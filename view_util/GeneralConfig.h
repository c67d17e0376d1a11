#pragma once
// The application's general behaviour: the main window towards the system tray, the tray icon's
// unread number, starting with the system, the main menu and status bar, the view mode and the
// display language. Application-wide section "general".
#include "config/ConfigSectionBase.h"
#include "core/internationalization/Tr.h"
#include "core/misc/DistributionChannel.h"
#include "view_util/ViewMode.h"

class GeneralConfig : public ConfigSectionBase<GeneralConfig> {
 public:
  static const QString ClassName;

  GeneralConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  // As a copy of the application from the given channel loads: only the web download reads the
  // start-with-the-system switch, the app store leaves the field as it was.
  void fromOpts(const Opts& opts, DistributionChannel::ChannelType channel);
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const GeneralConfig& other) const;
  bool operator!=(const GeneralConfig& other) const { return !(*this == other); }

  bool isMinimizeToSystemTrayOnClose() const { return m_isMinimizeToSystemTrayOnClose; }
  void setMinimizeToSystemTrayOnClose(bool value) { m_isMinimizeToSystemTrayOnClose = value; }
  bool isMinimizeToSystemTrayOnMinimize() const { return m_isMinimizeToSystemTrayOnMinimize; }
  void setMinimizeToSystemTrayOnMinimize(bool value) { m_isMinimizeToSystemTrayOnMinimize = value; }
  ViewMode viewMode() const { return m_viewMode; }
  void setViewMode(ViewMode value) { m_viewMode = value; }
  bool isShowNumberOfUnreadMessagesOnSystemTrayIcon() const { return m_isShowNumberOfUnreadMessagesOnSystemTrayIcon; }
  void setShowNumberOfUnreadMessagesOnSystemTrayIcon(bool value) {
    m_isShowNumberOfUnreadMessagesOnSystemTrayIcon = value;
  }
  bool isBlinkNumberOfUnreadMessagesOnSystemTrayIcon() const { return m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon; }
  void setBlinkNumberOfUnreadMessagesOnSystemTrayIcon(bool value) {
    m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon = value;
  }
  bool isStartWhenOperatingSystemStarts() const { return m_isStartWhenOperatingSystemStarts; }
  void setStartWhenOperatingSystemStarts(bool value) { m_isStartWhenOperatingSystemStarts = value; }
  bool isMinimizeToSystemTrayOnStartup() const { return m_isMinimizeToSystemTrayOnStartup; }
  void setMinimizeToSystemTrayOnStartup(bool value) { m_isMinimizeToSystemTrayOnStartup = value; }
  bool isMainMenuVisible() const { return m_isMainMenuVisible; }
  void setMainMenuVisible(bool value) { m_isMainMenuVisible = value; }
  bool isStatusBarVisible() const { return m_isStatusBarVisible; }
  void setStatusBarVisible(bool value) { m_isStatusBarVisible = value; }
  Tr::LanguageId languageCode() const { return m_languageCode; }
  void setLanguageCode(Tr::LanguageId value) { m_languageCode = value; }

 private:
  bool m_isMinimizeToSystemTrayOnClose = true;
  bool m_isMinimizeToSystemTrayOnMinimize = false;
  ViewMode m_viewMode = ViewMode::Single;
  bool m_isShowNumberOfUnreadMessagesOnSystemTrayIcon = true;
  bool m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon = true;
  // The app store's copy never reads the stored switch: it starts with the system only when the
  // user turns that on in this run, never by default.
  bool m_isStartWhenOperatingSystemStarts = false;
  bool m_isMinimizeToSystemTrayOnStartup = false;
  bool m_isMainMenuVisible = true;
  bool m_isStatusBarVisible = false;
  Tr::LanguageId m_languageCode = Tr::English;
};
