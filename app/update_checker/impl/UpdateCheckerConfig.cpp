/*
 * Converts the update settings to and from stored options and derives the two request addresses
 * from the configured site. Both addresses go through webSiteUrl(), so its checks hold for the
 * version query and the download page alike.
 */
#include "app/update_checker/UpdateCheckerConfig.h"

#include <QDebug>
#include <QUrl>

namespace {
// These strings are the stored names. Changing one, even its spelling, makes saved values
// unreadable and brings back the defaults.
const QString kAutoCheckKey = QStringLiteral("m_isAutoCheckForUpdatesEnabled");
const QString kSkippedVersionKey = QStringLiteral("m_skipedAppVersion");
const QString kWebSiteKey = QStringLiteral("m_webSite");
const QString kVersionPath = QStringLiteral("/get-quelda/client/version");
const QString kDownloadPath = QStringLiteral("/get-quelda/client");

QUrl updateSiteUrlWithPath(const UpdateCheckerConfig& config, const QString& path) {
  QUrl url = config.webSiteUrl();
  // An invalid address must stay invalid: setting a path on an empty QUrl would make it a valid
  // relative one.
  if (url.isValid()) {
    url.setPath(path);
  }
  return url;
}
}  // namespace

const QString UpdateCheckerConfig::ClassName = QStringLiteral("UpdateCheckerConfig");

// Reading empty options applies the defaults of fromOpts(), which keeps them in one place.
UpdateCheckerConfig::UpdateCheckerConfig() : ConfigSectionBase(QStringLiteral("update-checker")) { fromOpts(Opts()); }

Opts UpdateCheckerConfig::toOpts() const {
  Opts opts;
  opts.putBool(kAutoCheckKey, m_isAutoCheckForUpdatesEnabled);
  opts.putString(kSkippedVersionKey, m_skipedAppVersion.toMajorMinorPatchBuildString());
  opts.putString(kWebSiteKey, m_webSite);
  return opts;
}

void UpdateCheckerConfig::fromOpts(const Opts& opts) {
  m_isAutoCheckForUpdatesEnabled = opts.getBool(kAutoCheckKey, true);
  m_skipedAppVersion = Version::fromString(opts.getString(kSkippedVersionKey, QStringLiteral("0.0.0")));
  m_webSite = opts.getString(kWebSiteKey, QString()).trimmed();
}

bool UpdateCheckerConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast is unchecked; the caller must pass an UpdateCheckerConfig.
  return *this == static_cast<const UpdateCheckerConfig&>(other);
}

bool UpdateCheckerConfig::operator==(const UpdateCheckerConfig& other) const {
  return m_isAutoCheckForUpdatesEnabled == other.m_isAutoCheckForUpdatesEnabled &&
         m_skipedAppVersion == other.m_skipedAppVersion && m_webSite == other.m_webSite;
}

QUrl UpdateCheckerConfig::webSiteUrl() const {
  if (m_webSite.isEmpty()) {
    return QUrl();
  }
  const bool hasScheme = m_webSite.contains(QLatin1String("://"));
  // The prefix is added before parsing because "host:8443" alone would not be read as host and
  // port.
  QUrl url(hasScheme ? m_webSite : QStringLiteral("https://") + m_webSite, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) {
    qWarning().noquote() << "Update site is not a valid address:" << m_webSite;
    return QUrl();
  }
  if (url.scheme() != QLatin1String("https")) {
    qWarning().noquote() << "Update site refused: only https addresses are used, not" << m_webSite;
    return QUrl();
  }
  return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

QUrl UpdateCheckerConfig::versionUrl() const { return updateSiteUrlWithPath(*this, kVersionPath); }

QUrl UpdateCheckerConfig::downloadPageUrl() const { return updateSiteUrlWithPath(*this, kDownloadPath); }
