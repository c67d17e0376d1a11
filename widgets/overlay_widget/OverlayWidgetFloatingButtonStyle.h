#pragma once
// Light text on a translucent grey disc, stronger while hovered and pressed: a button that stays
// readable over any content, like the close button floating on an overlay.
#include "widgets/mbutton/MButtonStyleLight.h"

class OverlayWidgetFloatingButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  static OverlayWidgetFloatingButtonStyle* global();

  QColor textColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  double borderRadiusInDip() const override;

 private:
  OverlayWidgetFloatingButtonStyle();
};
