#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"

#include <QPointer>

#include "config/ConfigUpdatedEvent.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"

namespace screen_sharing_gui_impl {

namespace {

const QString kCursorSizeKey = QStringLiteral("m_cursorSizeInDip");
const QString kSpotRadiusKey = QStringLiteral("m_cursorHighlightSpotRadiusInDip");
const QString kSpotColorKey = QStringLiteral("m_cursorHighlightSpotColor");
const QString kRemoteControlAllowedKey = QStringLiteral("m_isRemoteControlAllowed");

void applyRemoteControlSwitch(const ScreenSharingConfig& config) {
  PlatformPermissions::systemBackend()->setRemoteInputEnabledByUser(config.m_isRemoteControlAllowed);
}

}  // namespace

const QString ScreenSharingConfig::ClassName = QStringLiteral("ScreenSharingConfig");

ScreenSharingConfig::ScreenSharingConfig() : ConfigSectionBase(QStringLiteral("screen-sharing-config")) { fromOpts(Opts()); }

Opts ScreenSharingConfig::toOpts() const {
  Opts opts;
  opts.putInt32(kCursorSizeKey, m_cursorSizeInDip);
  opts.putInt32(kSpotRadiusKey, m_cursorHighlightSpotRadiusInDip);
  opts.putUInt32(kSpotColorKey, m_cursorHighlightSpotColor.rgba());
  opts.putBool(kRemoteControlAllowedKey, m_isRemoteControlAllowed);
  return opts;
}

void ScreenSharingConfig::fromOpts(const Opts& opts) {
  m_cursorSizeInDip = opts.getInt32(kCursorSizeKey, 18);
  m_cursorHighlightSpotRadiusInDip = opts.getInt32(kSpotRadiusKey, 24);
  m_cursorHighlightSpotColor = QColor::fromRgba(opts.getUInt32(kSpotColorKey, 0x80ffff00u));
  m_isRemoteControlAllowed = opts.getBool(kRemoteControlAllowedKey, false);
}

bool ScreenSharingConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const ScreenSharingConfig&>(other);
}

bool ScreenSharingConfig::operator==(const ScreenSharingConfig& other) const {
  return m_cursorSizeInDip == other.m_cursorSizeInDip && m_cursorHighlightSpotRadiusInDip == other.m_cursorHighlightSpotRadiusInDip &&
         m_cursorHighlightSpotColor == other.m_cursorHighlightSpotColor && m_isRemoteControlAllowed == other.m_isRemoteControlAllowed;
}

void ScreenSharingConfig::registerInApplicationConfig() {
  ApplicationConfig* config = ApplicationConfig::global();
  // Tests make a new configuration now and then: register with each one once.
  static QPointer<ApplicationConfig> registeredWith;
  if (registeredWith == config) {
    return;
  }
  registeredWith = config;
  config->registerCommonConfigSection(ScreenSharingConfig());
  applyRemoteControlSwitch(getFrom(config));
  QObject::connect(config, &ApplicationConfig::configUpdated, config,
                   [](const ConfigUpdatedEvent& event) { applyRemoteControlSwitch(getFrom(event.newConfigSections())); });
}

}  // namespace screen_sharing_gui_impl
