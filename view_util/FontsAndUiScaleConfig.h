#pragma once
// The fonts of message text and of code, each with a zoom in percent, the scale of the whole user
// interface and the font engine. Application-wide section "fonts-and-ui-scale".
#include <QList>

#include "config/ConfigSectionBase.h"
#include "view_util/FontEngineType.h"

class FontsAndUiScaleConfig : public ConfigSectionBase<FontsAndUiScaleConfig> {
 public:
  static const QString ClassName;

  FontsAndUiScaleConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const FontsAndUiScaleConfig& other) const;
  bool operator!=(const FontsAndUiScaleConfig& other) const { return !(*this == other); }

  int textMessageFontZoomPercent() const { return m_textMessageFontZoomPercent; }
  void setTextMessageFontZoomPercent(int value) { m_textMessageFontZoomPercent = value; }
  // The stored family, or the application font's family when none is stored (taken at the first
  // call that needs it and kept for the run).
  const QString& textMessageFontFamily() const;
  void setTextMessageFontFamily(const QString& value) { m_textMessageFontFamily = value; }
  int monospacedFontZoomPercent() const { return m_monospacedFontZoomPercent; }
  void setMonospacedFontZoomPercent(int value) { m_monospacedFontZoomPercent = value; }
  // The stored family, or the family of the typography's monospaced font (kept for the run).
  const QString& monospacedFontFamily() const;
  void setMonospacedFontFamily(const QString& value) { m_monospacedFontFamily = value; }
  int uiScalePercent() const { return m_uiScalePercent; }
  void setUiScalePercent(int value) { m_uiScalePercent = value; }
  FontEngineType fontEngineType() const { return m_fontEngineType; }
  void setFontEngineType(FontEngineType value) { m_fontEngineType = value; }

  // 100, 125, 150, 175, 200.
  static const QList<int>& uiScalePercentValidValues();
  // The nearest valid scale, the larger one on a tie; below or above the range its end.
  static int roundUiScalePercentToValidValue(int percent);

 private:
  int m_textMessageFontZoomPercent = 100;
  QString m_textMessageFontFamily;
  int m_monospacedFontZoomPercent = 100;
  QString m_monospacedFontFamily;
  int m_uiScalePercent = 100;
  FontEngineType m_fontEngineType = FontEngineType::osStandard();
};
