#pragma once
// The display mode (light, dark, or following the system's appearance) with the tint, saturation
// and lightness from which each of the two palettes is derived. Application-wide section "palette".
#include <QColor>
#include <QList>

#include "config/ConfigSectionBase.h"

class PaletteConfig : public ConfigSectionBase<PaletteConfig> {
 public:
  static const QString ClassName;

  PaletteConfig();

  Opts toOpts() const override;
  // Under system mode the system's appearance decides the dark mode, not the stored value.
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  // The eight fields; the sub key is not compared.
  bool operator==(const PaletteConfig& other) const;
  bool operator!=(const PaletteConfig& other) const { return !(*this == other); }

  // System mode stays off where the system's appearance cannot be watched.
  void setUseSystemMode(bool useSystemMode);

  // Blue, purple, pink, red, orange, yellow, green, grey; the first is both modes' default tint.
  static const QList<QColor>& predefinedTints();

  // How the section learns whether the system's appearance can be watched and whether it is dark.
  // The application hands over the system theme watcher's answers at start; until then the
  // appearance counts as not watchable.
  using SystemThemeQuery = bool (*)();
  static void setSystemThemeQueries(SystemThemeQuery isWatcherSupported, SystemThemeQuery isDarkTheme);
  // The answers of the queries handed over, for the palette page and whoever else needs them.
  static bool isSystemThemeWatcherSupported();
  static bool isSystemDarkTheme();

  bool m_useSystemMode = false;
  bool m_isDarkMode = true;
  QColor m_tintColorLight;
  QColor m_tintColorDark;
  qint32 m_saturationDark = -85;
  qint32 m_saturationLight = -95;
  qint32 m_lightnessDark = 0;
  qint32 m_lightnessLight = 0;
};
