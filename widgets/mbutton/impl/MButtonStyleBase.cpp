/*
 * Supplies the default look, reading the button's enabled, hovered, checked and pressed state and
 * the palette on each call. Nothing is stored, so one shared instance serves many buttons.
 */
#include "widgets/mbutton/MButtonStyleBase.h"

#include "look/ColorUtil.h"
#include "look/MPalette.h"
#include "widgets/mbutton/MButton.h"

namespace {

bool isHovered(const MButton* button) { return button->testAttribute(Qt::WA_UnderMouse); }

}  // namespace

MButtonStyleBase::MButtonStyleBase(QObject* parent) : QObject(parent) {}

MButtonStyleBase::~MButtonStyleBase() = default;

MButtonStyleBase* MButtonStyleBase::global() {
  static MButtonStyleBase style;
  return &style;
}

QColor MButtonStyleBase::iconColor(const MButton*) const { return QColor(); }

bool MButtonStyleBase::isTextUnderIcon() const { return false; }

QFont MButtonStyleBase::font(const MButton* button) const { return button->font(); }

QColor MButtonStyleBase::textColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  if (!button->isEnabled()) return palette->text(5);
  return palette->text(isHovered(button) ? 0 : 1);
}

// Goes through the virtual textColor, so a derived style's border follows its own text colour. An
// opaque 255 becomes 127.
QColor MButtonStyleBase::borderColor(const MButton* button) const {
  QColor color = textColor(button);
  if (button->isEnabled()) color.setAlpha(color.alpha() / 2);
  return color;
}

QColor MButtonStyleBase::bgColor(const MButton* button) const {
  const MPalette* palette = MPalette::instance(button);
  const int dark = palette->isDark() ? 1 : 0;
  if (!button->isEnabled()) return palette->bg(1 + dark);
  // Each of checked, hovered and pressed lays one more faint layer over the background.
  const QColor overlay = dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
  // A checked, hovered and pressed button gets three layers; a disabled one has already returned
  // without any.
  QColor color = palette->bg(2 + dark);
  if (button->isChecked()) color = ColorUtil::combineColors(color, overlay);
  if (isHovered(button)) color = ColorUtil::combineColors(color, overlay);
  if (button->isDown()) color = ColorUtil::combineColors(color, overlay);
  return color;
}

QSize MButtonStyleBase::iconSizeInDip() const { return QSize(16, 16); }

// Compared with the full size including padding and border: a text 10 wide needs 40 and is raised
// to 48.
QSize MButtonStyleBase::minSizeInDip() const { return QSize(48, 28); }

QMargins MButtonStyleBase::paddingInDip() const { return QMargins(14, 2, 14, 2); }

// Exactly one logical pixel where a dip is 1.5 of them.
double MButtonStyleBase::borderWidthInDip() const { return 2.0 / 3.0; }

double MButtonStyleBase::borderRadiusInDip() const { return 6.0; }

#include "widgets/mbutton/moc_MButtonStyleBase.cpp"
