#pragma once
// The order of the main window's profile tabs and which one is current. Application-wide section
// "main-window-ui".
#include <QStringList>

#include "config/ConfigSectionBase.h"

class MainWindowUiConfig : public ConfigSectionBase<MainWindowUiConfig> {
 public:
  static const QString ClassName;

  MainWindowUiConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  // The tab orders compare as their names joined with ",": a profile named "a,b" equals the two
  // profiles "a" and "b".
  bool operator==(const MainWindowUiConfig& other) const;
  bool operator!=(const MainWindowUiConfig& other) const { return !(*this == other); }

  const QStringList& profileTabOrder() const { return m_profileTabOrder; }
  void setProfileTabOrder(const QStringList& value) { m_profileTabOrder = value; }
  const QString& currentProfileTab() const { return m_currentProfileTab; }
  void setCurrentProfileTab(const QString& value) { m_currentProfileTab = value; }

 private:
  QStringList m_profileTabOrder;
  QString m_currentProfileTab;
};
