/*
 * Sets up an elided heading label; the shorter constructors delegate to the last one, which sets
 * colour, font and eliding. The colour follows the palette, while the font is stepped only by
 * setTitleLevel().
 */
#include "widgets/title_label/TitleLabel.h"

#include <algorithm>

#include "look/FontUtil.h"
#include "look/MPalette.h"

TitleLabel::TitleLabel(QWidget* parent) : TitleLabel(0, QString(), parent) {}

TitleLabel::TitleLabel(const QString& text, QWidget* parent) : TitleLabel(0, text, parent) {}

TitleLabel::TitleLabel(int titleLevel, QWidget* parent) : TitleLabel(titleLevel, QString(), parent) {}

TitleLabel::TitleLabel(int titleLevel, const QString& text, QWidget* parent) : MLabel(text, parent) {
  // The colour is set again on each palette change, replacing one given by setTextColor since.
  connect(MPalette::instance(this), &MPalette::changed, this, &TitleLabel::applyTitleColor);
  applyTitleColor();
  setTitleLevel(titleLevel);
  setTextElidingEnabled(true);
}

TitleLabel::~TitleLabel() = default;

// Level -2 is clamped to 0 and gives 4 steps, level 2 gives 2, level 7 is clamped to 3 and gives
// 1.
int TitleLabel::fontStepsOfLevel(int titleLevel) { return 4 - std::clamp(titleLevel, 0, 3); }

// Steps add up: a label built at level 0 and then set to level 1 is stepped by 4 and again by 3.
void TitleLabel::setTitleLevel(int titleLevel) { FontUtil::stepFontSize(fontStepsOfLevel(titleLevel), this); }

void TitleLabel::applyTitleColor() { setTextColor(MPalette::instance(this)->accentStrong()); }

#include "widgets/title_label/moc_TitleLabel.cpp"
