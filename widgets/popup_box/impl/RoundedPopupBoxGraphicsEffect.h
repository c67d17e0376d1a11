#pragma once
#include "widgets/rounded_box_graphics_effect/RoundedBoxGraphicsEffect.h"

namespace popup_box_impl {

// Small round corners and a border that stands out from the dimmed window around the pop-up.
class RoundedPopupBoxGraphicsEffect : public RoundedBoxGraphicsEffect {
 public:
  explicit RoundedPopupBoxGraphicsEffect(QWidget* widget);

  double borderRadiusInDip() const override;
  QColor borderColor() const override;
  double borderWidth() const override;
};

}  // namespace popup_box_impl
