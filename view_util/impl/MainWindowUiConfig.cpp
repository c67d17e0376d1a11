#include "view_util/MainWindowUiConfig.h"

namespace {
const QString kProfileTabOrderKey = QStringLiteral("m_profileTabOrder");
const QString kCurrentProfileTabKey = QStringLiteral("m_currentProfileTab");
}  // namespace

const QString MainWindowUiConfig::ClassName = QStringLiteral("MainWindowUiConfig");

MainWindowUiConfig::MainWindowUiConfig() : ConfigSectionBase(QStringLiteral("main-window-ui")) { fromOpts(Opts()); }

Opts MainWindowUiConfig::toOpts() const {
  Opts opts;
  opts.putStringList(kProfileTabOrderKey, m_profileTabOrder);
  opts.putString(kCurrentProfileTabKey, m_currentProfileTab);
  return opts;
}

void MainWindowUiConfig::fromOpts(const Opts& opts) {
  m_profileTabOrder = opts.getStringList(kProfileTabOrderKey, QStringList());
  m_currentProfileTab = opts.getString(kCurrentProfileTabKey, QString());
}

bool MainWindowUiConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const MainWindowUiConfig&>(other);
}

bool MainWindowUiConfig::operator==(const MainWindowUiConfig& other) const {
  return m_profileTabOrder.join(QLatin1Char(',')) == other.m_profileTabOrder.join(QLatin1Char(',')) &&
         m_currentProfileTab == other.m_currentProfileTab;
}
