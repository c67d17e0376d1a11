#pragma once
// The square flat style of the spin box's step buttons.
#include "widgets/mbutton/MButtonStyleLight.h"

namespace mspinbox_impl {

class SpinBoxStepButtonStyle : public MButtonStyleLight {
 public:
  static SpinBoxStepButtonStyle* instance();

  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;
};

}  // namespace mspinbox_impl
