/*
 * Turns the palette settings into Opts and back. fromOpts() is where stored values, defaults and
 * the system's answers meet, and the constructor runs it on empty Opts to get the defaults. The
 * system is asked through two function pointers shared by the whole process;
 * setSystemThemeQueries() has to replace them before sections are read, since a section read
 * earlier has already dropped system mode.
 */
#include "view_util/palette_settings/PaletteConfig.h"

#include <atomic>

namespace {
// These strings are the stored format. Renaming a field must leave them alone, or values saved
// under the old key would be read as defaults.
const QString kUseSystemModeKey = QStringLiteral("m_useSystemMode");
const QString kIsDarkModeKey = QStringLiteral("m_isDarkMode");
const QString kTintColorLightKey = QStringLiteral("m_tintColorLight");
const QString kTintColorDarkKey = QStringLiteral("m_tintColorDark");
const QString kSaturationDarkKey = QStringLiteral("m_saturationDark");
const QString kSaturationLightKey = QStringLiteral("m_saturationLight");
const QString kLightnessDarkKey = QStringLiteral("m_lightnessDark");
const QString kLightnessLightKey = QStringLiteral("m_lightnessLight");

// Stands in for either query, so the pointers are never null and can be called without a check.
bool systemThemeNotWatchable() { return false; }

std::atomic<PaletteConfig::SystemThemeQuery> g_isWatcherSupported{&systemThemeNotWatchable};
std::atomic<PaletteConfig::SystemThemeQuery> g_isDarkTheme{&systemThemeNotWatchable};

QColor tintFrom(const Opts& opts, const QString& key) {
  // A missing or unreadable name yields an invalid QColor and so the first predefined tint; a
  // valid colour is taken even if no swatch has it.
  const QColor color = QColor::fromString(opts.getString(key, QString()));
  return color.isValid() ? color : PaletteConfig::predefinedTints().constFirst();
}
}  // namespace

const QString PaletteConfig::ClassName = QStringLiteral("PaletteConfig");

// The tint fields have no initializer in the class, so this call is what makes them valid colours.
PaletteConfig::PaletteConfig() : ConfigSectionBase(QStringLiteral("palette")) { fromOpts(Opts()); }

void PaletteConfig::setSystemThemeQueries(SystemThemeQuery isWatcherSupported, SystemThemeQuery isDarkTheme) {
  g_isWatcherSupported = isWatcherSupported ? isWatcherSupported : &systemThemeNotWatchable;
  g_isDarkTheme = isDarkTheme ? isDarkTheme : &systemThemeNotWatchable;
}

bool PaletteConfig::isSystemThemeWatcherSupported() { return g_isWatcherSupported.load()(); }

bool PaletteConfig::isSystemDarkTheme() { return g_isDarkTheme.load()(); }

Opts PaletteConfig::toOpts() const {
  Opts opts;
  opts.putBool(kUseSystemModeKey, m_useSystemMode);
  opts.putBool(kIsDarkModeKey, m_isDarkMode);
  // name() writes the form #rrggbb, #0a73ff for the default tint, and leaves out alpha.
  opts.putString(kTintColorLightKey, m_tintColorLight.name());
  opts.putString(kTintColorDarkKey, m_tintColorDark.name());
  opts.putInt32(kSaturationDarkKey, m_saturationDark);
  opts.putInt32(kSaturationLightKey, m_saturationLight);
  opts.putInt32(kLightnessDarkKey, m_lightnessDark);
  opts.putInt32(kLightnessLightKey, m_lightnessLight);
  return opts;
}

void PaletteConfig::fromOpts(const Opts& opts) {
  // Comes first because the next line depends on it. With true stored but no watcher, system mode
  // turns off and the stored dark flag counts; with a watcher, a stored dark flag of false and a
  // dark system give true.
  m_useSystemMode = opts.getBool(kUseSystemModeKey, false) && g_isWatcherSupported.load()();
  m_isDarkMode = m_useSystemMode ? g_isDarkTheme.load()() : opts.getBool(kIsDarkModeKey, true);
  m_tintColorLight = tintFrom(opts, kTintColorLightKey);
  m_tintColorDark = tintFrom(opts, kTintColorDarkKey);
  m_saturationDark = opts.getInt32(kSaturationDarkKey, -85);
  m_saturationLight = opts.getInt32(kSaturationLightKey, -95);
  m_lightnessDark = opts.getInt32(kLightnessDarkKey, 0);
  m_lightnessLight = opts.getInt32(kLightnessLightKey, 0);
}

bool PaletteConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast is unchecked, so other has to be a PaletteConfig.
  return *this == static_cast<const PaletteConfig&>(other);
}

bool PaletteConfig::operator==(const PaletteConfig& other) const {
  return m_useSystemMode == other.m_useSystemMode && m_isDarkMode == other.m_isDarkMode &&
         m_tintColorLight == other.m_tintColorLight && m_tintColorDark == other.m_tintColorDark &&
         m_saturationDark == other.m_saturationDark && m_saturationLight == other.m_saturationLight &&
         m_lightnessDark == other.m_lightnessDark && m_lightnessLight == other.m_lightnessLight;
}

void PaletteConfig::setUseSystemMode(bool useSystemMode) {
  // Leaves m_isDarkMode as it is; the system's answer is taken over in fromOpts().
  m_useSystemMode = useSystemMode && g_isWatcherSupported.load()();
}

const QList<QColor>& PaletteConfig::predefinedTints() {
  // Swatches are matched to a stored tint by exact value, so altering an entry leaves configs
  // saved with the old colour without a matching swatch.
  static const QList<QColor> tints{QColor(0x0a, 0x73, 0xff), QColor(0x93, 0x33, 0x96), QColor(0xf4, 0x41, 0x9e),
                                   QColor(0xde, 0x2c, 0x3f), QColor(0xf5, 0x80, 0x1e), QColor(0xfe, 0xc9, 0x29),
                                   QColor(0x66, 0xbe, 0x46), QColor(0x98, 0x98, 0x98)};
  return tints;
}
