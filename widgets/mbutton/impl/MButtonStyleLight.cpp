/*
 * Implements the borderless styles as small overrides of one flat style, whose colour rules most
 * of them inherit. Sizes reach the button through virtual calls, so overriding the icon size also
 * changes the minimum size. Each class has its own static global(), which hides the inherited one;
 * without it the call would return the parent class's instance.
 */
#include "widgets/mbutton/MButtonStyleLight.h"

#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "widgets/mbutton/MButton.h"

namespace {

bool isButtonHovered(const MButton* button) { return button->testAttribute(Qt::WA_UnderMouse); }

// Works on a copy, so the button's own font stays as it is. The button measures and draws with the
// stepped font alike.
QFont steppedFont(const MButton* button, int steps) {
  QFont font = button->font();
  FontUtil::stepFontSize(steps, &font);
  return font;
}

}  // namespace

MButtonStyleLight::MButtonStyleLight(QObject* parent) : MButtonStyleBase(parent) {}

MButtonStyleLight::~MButtonStyleLight() = default;

MButtonStyleLight* MButtonStyleLight::global() {
  static MButtonStyleLight style;
  return &style;
}

QFont MButtonStyleLight::font(const MButton* button) const { return button->font(); }

// Disabled is tested first, so a checked but disabled button does not get white text.
QColor MButtonStyleLight::textColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  if (!button->isEnabled()) return palette->text(5);
  if (button->isChecked()) return QColor(Qt::white);
  return palette->text(isButtonHovered(button) ? 0 : 1);
}

// Pressed wins over checked while the button is enabled. An unchecked button stays transparent
// even when hovered, so there only the text colour reacts; a checked one turns 10% lighter.
QColor MButtonStyleLight::bgColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  if (button->isEnabled() && button->isDown()) return palette->text(5);
  if (!button->isChecked()) return QColor(Qt::transparent);
  if (isButtonHovered(button)) return palette->accent().lighter(110);
  return palette->accent();
}

// Virtual, so the large style gets 22x22 here. The minimum matters only for a nearly empty button:
// without icon and text, padding 4 makes 8x8, raised to 16x16.
QSize MButtonStyleLight::minSizeInDip() const { return iconSizeInDip(); }

QMargins MButtonStyleLight::paddingInDip() const { return QMargins(4, 4, 4, 4); }

// Zero also makes the button skip its focus frame and show the pointing hand under the mouse.
double MButtonStyleLight::borderWidthInDip() const { return 0.0; }

double MButtonStyleLight::borderRadiusInDip() const { return 6.0; }

// The constructor is private, so global() is the only way to get this style.
MButtonStyleBuddy::MButtonStyleBuddy() = default;

MButtonStyleBuddy* MButtonStyleBuddy::global() {
  static MButtonStyleBuddy style;
  return &style;
}

QSize MButtonStyleBuddy::iconSizeInDip() const { return QSize(18, 18); }

QMargins MButtonStyleBuddy::paddingInDip() const { return QMargins(1, 1, 1, 1); }

// With an 18 dip icon and padding 1 the button is 20 wide, so the radius of 18 is clamped to 10
// and an icon-only button is a circle.
double MButtonStyleBuddy::borderRadiusInDip() const { return iconSizeInDip().width(); }

MButtonStyleButtonBar::MButtonStyleButtonBar(QObject* parent) : MButtonStyleLight(parent) {}

MButtonStyleButtonBar* MButtonStyleButtonBar::global() {
  static MButtonStyleButtonBar style;
  return &style;
}

// An icon of 16 makes a button 32 wide and 20 high.
QMargins MButtonStyleButtonBar::paddingInDip() const { return QMargins(8, 2, 8, 2); }

MButtonStyleLightLarge::MButtonStyleLightLarge(QObject* parent) : MButtonStyleLight(parent) {}

MButtonStyleLightLarge* MButtonStyleLightLarge::global() {
  static MButtonStyleLightLarge style;
  return &style;
}

QFont MButtonStyleLightLarge::font(const MButton* button) const { return steppedFont(button, 3); }

QSize MButtonStyleLightLarge::iconSizeInDip() const { return QSize(22, 22); }

// Around the 22 dip icon this gives a 34x34 button.
QMargins MButtonStyleLightLarge::paddingInDip() const { return QMargins(6, 6, 6, 6); }

double MButtonStyleLightLarge::borderWidthInDip() const { return 0.0; }

MButtonStyleLightSmall::MButtonStyleLightSmall(QObject* parent) : MButtonStyleLight(parent) {}

MButtonStyleLightSmall* MButtonStyleLightSmall::global() {
  static MButtonStyleLightSmall style;
  return &style;
}

QFont MButtonStyleLightSmall::font(const MButton* button) const { return steppedFont(button, -2); }

QSize MButtonStyleLightSmall::iconSizeInDip() const { return QSize(10, 10); }

// Around the 10 dip icon this gives a 16x16 button.
QMargins MButtonStyleLightSmall::paddingInDip() const { return QMargins(3, 3, 3, 3); }

double MButtonStyleLightSmall::borderWidthInDip() const { return 0.0; }

MButtonStyleLink::MButtonStyleLink() = default;

MButtonStyleLink* MButtonStyleLink::global() {
  static MButtonStyleLink style;
  return &style;
}

QColor MButtonStyleLink::textColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  if (!button->isEnabled()) return palette->text(5);
  if (button->isChecked()) return QColor(Qt::white);
  // 150 means half as bright again.
  if (isButtonHovered(button)) return palette->link().lighter(150);
  return palette->link();
}

// Replaces the accent fill for checked and the pressed fill of the flat style as well.
QColor MButtonStyleLink::bgColor(const MButton*) const { return QColor(Qt::transparent); }

MButtonStyleRound::MButtonStyleRound(QObject* parent) : MButtonStyleLight(parent) {}

MButtonStyleRound* MButtonStyleRound::global() {
  static MButtonStyleRound style;
  return &style;
}

QMargins MButtonStyleRound::paddingInDip() const { return QMargins(6, 6, 6, 6); }

// Has its full effect up to a shorter side of 100 dips; a larger button would show straight edges
// on all sides.
double MButtonStyleRound::borderRadiusInDip() const { return 50.0; }

MButtonStyleTitleBar::MButtonStyleTitleBar() = default;

MButtonStyleTitleBar* MButtonStyleTitleBar::global() {
  static MButtonStyleTitleBar style;
  return &style;
}

QSize MButtonStyleTitleBar::iconSizeInDip() const { return QSize(24, 24); }

// With the 24 dip icon an icon-only button measures 32x32.
QMargins MButtonStyleTitleBar::paddingInDip() const { return QMargins(4, 4, 4, 4); }

double MButtonStyleTitleBar::borderRadiusInDip() const { return 0.0; }

#include "widgets/mbutton/moc_MButtonStyleLight.cpp"
