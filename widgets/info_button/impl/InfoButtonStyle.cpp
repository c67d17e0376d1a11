/*
 * Supplies the button's measures in dip, and through global() one shared style instance that is
 * made on first use.
 */
#include "widgets/info_button/InfoButtonStyle.h"

InfoButtonStyle::InfoButtonStyle(QObject* parent) : MButtonStyleLight(parent) {}

InfoButtonStyle::~InfoButtonStyle() = default;

InfoButtonStyle* InfoButtonStyle::global() {
  static InfoButtonStyle style;
  return &style;
}

QSize InfoButtonStyle::iconSizeInDip() const { return QSize(16, 16); }

QMargins InfoButtonStyle::paddingInDip() const { return QMargins(2, 2, 2, 2); }

// Derived from the icon size, so the two change together.
double InfoButtonStyle::borderRadiusInDip() const { return iconSizeInDip().width(); }

#include "widgets/info_button/moc_InfoButtonStyle.cpp"
