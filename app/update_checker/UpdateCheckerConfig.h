#pragma once
// Application-wide settings of the update checker (section "update-checker"): background checks
// on or off, the version the user chose to skip, and the product's web site that publishes the
// latest version. The site is empty until someone sets it, and nothing is checked until then.
#include <QString>

#include "config/ConfigSectionBase.h"
#include "core/prime/Version.h"

class QUrl;

class UpdateCheckerConfig : public ConfigSectionBase<UpdateCheckerConfig> {
 public:
  static const QString ClassName;

  UpdateCheckerConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const UpdateCheckerConfig& other) const;
  bool operator!=(const UpdateCheckerConfig& other) const { return !(*this == other); }

  // The site as an https address: "https://host[:port]" or a bare "host[:port]". Any other scheme
  // is refused (logged), since the answer decides what the user is sent to download; an empty site
  // gives an invalid address without a log line.
  QUrl webSiteUrl() const;
  QUrl versionUrl() const;
  QUrl downloadPageUrl() const;

  bool m_isAutoCheckForUpdatesEnabled = true;
  Version m_skipedAppVersion;
  QString m_webSite;
};
