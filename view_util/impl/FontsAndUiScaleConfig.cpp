#include "view_util/FontsAndUiScaleConfig.h"

#include <QApplication>
#include <QFontInfo>

#include "look/Typography.h"

namespace {
const QString kTextMessageFontZoomPercentKey = QStringLiteral("m_textMessageFontZoomPercent");
const QString kTextMessageFontFamilyKey = QStringLiteral("m_textMessageFontFamily");
const QString kMonospacedFontZoomPercentKey = QStringLiteral("m_monospacedFontZoomPercent");
const QString kMonospacedFontFamilyKey = QStringLiteral("m_monospacedFontFamily");
const QString kUiScalePercentKey = QStringLiteral("m_uiScalePercent");
const QString kFontEngineTypeKey = QStringLiteral("m_fontEngineType");
}  // namespace

const QString FontsAndUiScaleConfig::ClassName = QStringLiteral("FontsAndUiScaleConfig");

FontsAndUiScaleConfig::FontsAndUiScaleConfig() : ConfigSectionBase(QStringLiteral("fonts-and-ui-scale")) {
  fromOpts(Opts());
}

Opts FontsAndUiScaleConfig::toOpts() const {
  Opts opts;
  opts.putInt32(kTextMessageFontZoomPercentKey, m_textMessageFontZoomPercent);
  opts.putString(kTextMessageFontFamilyKey, m_textMessageFontFamily);
  opts.putInt32(kMonospacedFontZoomPercentKey, m_monospacedFontZoomPercent);
  opts.putString(kMonospacedFontFamilyKey, m_monospacedFontFamily);
  opts.putInt32(kUiScalePercentKey, m_uiScalePercent);
  opts.putInt32(kFontEngineTypeKey, m_fontEngineType.value());
  return opts;
}

void FontsAndUiScaleConfig::fromOpts(const Opts& opts) {
  m_textMessageFontZoomPercent = opts.getInt32(kTextMessageFontZoomPercentKey, 100);
  m_textMessageFontFamily = opts.getString(kTextMessageFontFamilyKey, QString());
  m_monospacedFontZoomPercent = opts.getInt32(kMonospacedFontZoomPercentKey, 100);
  m_monospacedFontFamily = opts.getString(kMonospacedFontFamilyKey, QString());
  m_uiScalePercent = roundUiScalePercentToValidValue(opts.getInt32(kUiScalePercentKey, 100));
  m_fontEngineType = FontEngineType::fromInt(opts.getInt32(kFontEngineTypeKey, FontEngineType::osStandard()));
}

bool FontsAndUiScaleConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const FontsAndUiScaleConfig&>(other);
}

bool FontsAndUiScaleConfig::operator==(const FontsAndUiScaleConfig& other) const {
  return m_textMessageFontZoomPercent == other.m_textMessageFontZoomPercent &&
         m_textMessageFontFamily == other.m_textMessageFontFamily &&
         m_monospacedFontZoomPercent == other.m_monospacedFontZoomPercent &&
         m_monospacedFontFamily == other.m_monospacedFontFamily && m_uiScalePercent == other.m_uiScalePercent &&
         m_fontEngineType == other.m_fontEngineType;
}

const QString& FontsAndUiScaleConfig::textMessageFontFamily() const {
  if (!m_textMessageFontFamily.isEmpty()) {
    return m_textMessageFontFamily;
  }
  static const QString applicationFontFamily = QFontInfo(QApplication::font()).family();
  return applicationFontFamily;
}

const QString& FontsAndUiScaleConfig::monospacedFontFamily() const {
  if (!m_monospacedFontFamily.isEmpty()) {
    return m_monospacedFontFamily;
  }
  static const QString typographyMonospacedFamily = QFontInfo(Typography::global()->monospacedFont()).family();
  return typographyMonospacedFamily;
}

const QList<int>& FontsAndUiScaleConfig::uiScalePercentValidValues() {
  static const QList<int> values{100, 125, 150, 175, 200};
  return values;
}

int FontsAndUiScaleConfig::roundUiScalePercentToValidValue(int percent) {
  const QList<int>& values = uiScalePercentValidValues();
  for (qsizetype i = 0; i + 1 < values.size(); ++i) {
    const int lower = values.at(i);
    const int upper = values.at(i + 1);
    if (lower <= percent && percent <= upper) {
      return percent - lower < upper - percent ? lower : upper;
    }
  }
  return percent < values.constFirst() ? values.constFirst() : values.constLast();
}
