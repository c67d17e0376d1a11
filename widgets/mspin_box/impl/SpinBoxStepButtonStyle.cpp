/*
 * Every caller of instance() shares one style object, built on the first call and never to be
 * deleted, with fixed sizes in dip.
 */
#include "widgets/mspin_box/impl/SpinBoxStepButtonStyle.h"

namespace mspinbox_impl {

SpinBoxStepButtonStyle* SpinBoxStepButtonStyle::instance() {
  static SpinBoxStepButtonStyle style;
  return &style;
}

QSize SpinBoxStepButtonStyle::iconSizeInDip() const { return QSize(20, 20); }

QMargins SpinBoxStepButtonStyle::paddingInDip() const { return QMargins(4, 4, 4, 4); }

double SpinBoxStepButtonStyle::borderRadiusInDip() const { return 0.0; }

}  // namespace mspinbox_impl
