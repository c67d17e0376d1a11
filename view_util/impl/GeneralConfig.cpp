#include "view_util/GeneralConfig.h"

namespace {
const QString kMinimizeOnCloseKey = QStringLiteral("m_isMinimizeToSystemTrayOnClose");
const QString kMinimizeOnMinimizeKey = QStringLiteral("m_isMinimizeToSystemTrayOnMinimize");
const QString kViewModeKey = QStringLiteral("m_viewMode");
const QString kShowUnreadKey = QStringLiteral("m_isShowNumberOfUnreadMessagesOnSystemTrayIcon");
const QString kBlinkUnreadKey = QStringLiteral("m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon");
const QString kStartWithSystemKey = QStringLiteral("m_isStartWhenOperatingSystemStarts");
const QString kMinimizeOnStartupKey = QStringLiteral("m_isMinimizeToSystemTrayOnStartup");
const QString kMainMenuVisibleKey = QStringLiteral("m_isMainMenuVisible");
const QString kStatusBarVisibleKey = QStringLiteral("m_isStatusBarVisible");
const QString kLanguageCodeKey = QStringLiteral("m_languageCode");
}  // namespace

const QString GeneralConfig::ClassName = QStringLiteral("GeneralConfig");

GeneralConfig::GeneralConfig() : ConfigSectionBase(QStringLiteral("general")) { fromOpts(Opts()); }

Opts GeneralConfig::toOpts() const {
  Opts opts;
  opts.putBool(kMinimizeOnCloseKey, m_isMinimizeToSystemTrayOnClose);
  opts.putBool(kMinimizeOnMinimizeKey, m_isMinimizeToSystemTrayOnMinimize);
  opts.putInt32(kViewModeKey, m_viewMode.value());
  opts.putBool(kShowUnreadKey, m_isShowNumberOfUnreadMessagesOnSystemTrayIcon);
  opts.putBool(kBlinkUnreadKey, m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon);
  opts.putBool(kStartWithSystemKey, m_isStartWhenOperatingSystemStarts);
  opts.putBool(kMinimizeOnStartupKey, m_isMinimizeToSystemTrayOnStartup);
  opts.putBool(kMainMenuVisibleKey, m_isMainMenuVisible);
  opts.putBool(kStatusBarVisibleKey, m_isStatusBarVisible);
  opts.putString(kLanguageCodeKey, Tr::toLanguageCode(m_languageCode));
  return opts;
}

void GeneralConfig::fromOpts(const Opts& opts) { fromOpts(opts, DistributionChannel::channelType()); }

void GeneralConfig::fromOpts(const Opts& opts, DistributionChannel::ChannelType channel) {
  m_isMinimizeToSystemTrayOnClose = opts.getBool(kMinimizeOnCloseKey, true);
  m_isMinimizeToSystemTrayOnMinimize = opts.getBool(kMinimizeOnMinimizeKey, false);
  m_viewMode = ViewMode::fromInt(opts.getInt32(kViewModeKey, ViewMode::Single));
  m_isShowNumberOfUnreadMessagesOnSystemTrayIcon = opts.getBool(kShowUnreadKey, true);
  m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon = opts.getBool(kBlinkUnreadKey, true);
  if (channel == DistributionChannel::Web) {
    m_isStartWhenOperatingSystemStarts = opts.getBool(kStartWithSystemKey, true);
  }
  m_isMinimizeToSystemTrayOnStartup = opts.getBool(kMinimizeOnStartupKey, false);
  m_isMainMenuVisible = opts.getBool(kMainMenuVisibleKey, true);
  m_isStatusBarVisible = opts.getBool(kStatusBarVisibleKey, false);
  m_languageCode = Tr::toLanguageId(opts.getString(kLanguageCodeKey, Tr::toLanguageCode(Tr::English)));
}

bool GeneralConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const GeneralConfig&>(other);
}

bool GeneralConfig::operator==(const GeneralConfig& other) const {
  return m_isMinimizeToSystemTrayOnClose == other.m_isMinimizeToSystemTrayOnClose &&
         m_isMinimizeToSystemTrayOnMinimize == other.m_isMinimizeToSystemTrayOnMinimize &&
         m_viewMode == other.m_viewMode &&
         m_isShowNumberOfUnreadMessagesOnSystemTrayIcon == other.m_isShowNumberOfUnreadMessagesOnSystemTrayIcon &&
         m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon == other.m_isBlinkNumberOfUnreadMessagesOnSystemTrayIcon &&
         m_isStartWhenOperatingSystemStarts == other.m_isStartWhenOperatingSystemStarts &&
         m_isMinimizeToSystemTrayOnStartup == other.m_isMinimizeToSystemTrayOnStartup &&
         m_isMainMenuVisible == other.m_isMainMenuVisible && m_isStatusBarVisible == other.m_isStatusBarVisible &&
         m_languageCode == other.m_languageCode;
}
