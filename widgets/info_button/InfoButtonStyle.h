#pragma once
// The flat style of the small "i" button: a 16 dip glyph with 2 dip around it, as round as it
// is wide, grey until hovered.
#include "widgets/mbutton/MButtonStyleLight.h"

class InfoButtonStyle : public MButtonStyleLight {
  Q_OBJECT

 public:
  explicit InfoButtonStyle(QObject* parent = nullptr);
  ~InfoButtonStyle() override;

  static InfoButtonStyle* global();

  QSize iconSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderRadiusInDip() const override;
};
