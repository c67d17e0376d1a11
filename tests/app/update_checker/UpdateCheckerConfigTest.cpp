// The checker's settings section: defaults, storage, and the only addresses it asks.
#include "UpdateCheckerTestSupport.h"
#include "support/LogCapture.h"

namespace update_checker_test {

TEST(UpdateCheckerConfigTest, DefaultsStorageAndEquality) {
  const UpdateCheckerConfig defaults;
  EXPECT_EQ(defaults.className(), QStringLiteral("UpdateCheckerConfig"));
  EXPECT_TRUE(defaults.m_isAutoCheckForUpdatesEnabled);
  EXPECT_EQ(defaults.m_skipedAppVersion, Version(0, 0, 0, 0));
  EXPECT_TRUE(defaults.m_webSite.isEmpty()) << "no site, no checks, until someone sets one";
  EXPECT_FALSE(defaults.versionUrl().isValid());

  UpdateCheckerConfig changed;
  changed.m_isAutoCheckForUpdatesEnabled = false;
  changed.m_skipedAppVersion = Version::fromString(QStringLiteral("4.2.10"));
  changed.m_webSite = QStringLiteral("updates.example");
  const Opts opts = changed.toOpts();
  EXPECT_EQ(opts.getString(QStringLiteral("m_skipedAppVersion"), QString()), QStringLiteral("4.2.10.0"));
  UpdateCheckerConfig read;
  read.fromOpts(opts);
  EXPECT_EQ(read, changed);
  EXPECT_NE(read, defaults);

  // 4.2 and 4.2.0.0 are one version.
  UpdateCheckerConfig shortVersion = changed;
  shortVersion.m_skipedAppVersion = Version::fromString(QStringLiteral("4.2.10.0"));
  EXPECT_EQ(shortVersion, changed);
  shortVersion.m_webSite = QStringLiteral("other.example");
  EXPECT_NE(shortVersion, changed);
}

TEST(UpdateCheckerConfigTest, OnlyHttpsSitesAreAsked) {
  const struct {
    QString site;
    QString versionUrl;  // empty: refused
    QString logged;      // part of a warning, empty: none
  } cases[] = {
      {QString(), {}, {}},
      {QStringLiteral("updates.example"), QStringLiteral("https://updates.example/get-quelda/client/version"), {}},
      {QStringLiteral(" updates.example:8443 "), QStringLiteral("https://updates.example:8443/get-quelda/client/version"), {}},
      {QStringLiteral("https://updates.example/any/path?q=1"), QStringLiteral("https://updates.example/get-quelda/client/version"), {}},
      {QStringLiteral("https://user:secret@updates.example"), QStringLiteral("https://updates.example/get-quelda/client/version"), {}},
      {QStringLiteral("http://updates.example"), {}, QStringLiteral("Update site refused: only https addresses are used")},
      {QStringLiteral("ftp://updates.example"), {}, QStringLiteral("Update site refused")},
      {QStringLiteral("https://"), {}, QStringLiteral("Update site is not a valid address")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site.toStdString());
    UpdateCheckerConfig section;
    section.m_webSite = c.site;
    Opts opts = section.toOpts();
    section.fromOpts(opts);
    LogCapture log;
    EXPECT_EQ(section.versionUrl().toString(), c.versionUrl);
    if (c.logged.isEmpty()) {
      EXPECT_EQ(log.count(), 0);
    } else {
      EXPECT_TRUE(log.contains(QtWarningMsg, c.logged)) << log.messages().join('\n').toStdString();
    }
    if (!c.versionUrl.isEmpty()) {
      EXPECT_EQ(section.downloadPageUrl().path(), QStringLiteral("/get-quelda/client"));
    }
  }
}

}  // namespace update_checker_test
