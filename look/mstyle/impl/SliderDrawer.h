#pragma once
// Every QSlider as a macOS-like slider: a thin rounded groove, blue up to the handle, optional tick
// marks across the groove and a white rounded handle. The geometry is the style's.
#include "look/mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

class SliderDrawer : public StyleDrawer {
 public:
  explicit SliderDrawer(QStyle* style);
  void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  void drawComplexControlMacOS(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const;
};

}  // namespace mstyle_impl
