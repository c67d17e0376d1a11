/*
 * Supplies the corner radius and border that the base class reads while drawing, with a light or
 * dark translucent line chosen from the widget's palette.
 */
#include "widgets/popup_box/impl/RoundedPopupBoxGraphicsEffect.h"

#include "look/MPalette.h"

namespace popup_box_impl {

RoundedPopupBoxGraphicsEffect::RoundedPopupBoxGraphicsEffect(QWidget* widget) : RoundedBoxGraphicsEffect(widget) {}

double RoundedPopupBoxGraphicsEffect::borderRadiusInDip() const { return 6.0; }

QColor RoundedPopupBoxGraphicsEffect::borderColor() const {
  return MPalette::instance(widget())->isDark() ? QColor(255, 255, 255, 96) : QColor(0, 0, 0, 128);
}

// Device pixels: at a ratio of 2 the line is 0.75 logical units.
double RoundedPopupBoxGraphicsEffect::borderWidth() const { return 1.5; }

}  // namespace popup_box_impl
