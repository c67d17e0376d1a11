#pragma once
// Input fields in the flat look: a filled field with a one-pixel frame that takes the accent
// colour while the field has the focus, and small triangles instead of native arrows. Every frame
// is requested as PE_Frame from the installed style, so the frame drawer alone decides its look.
#include "look/mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

// PE_Frame: one physical pixel along the edges of the painter's viewport (not the option's
// rectangle: callers framing a part of a widget set the viewport to that part first).
class FrameDrawer : public StyleDrawer {
 public:
  explicit FrameDrawer(QStyle* style);
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

class LineEditDrawer : public StyleDrawer {
 public:
  explicit LineEditDrawer(QStyle* style);
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

class ComboBoxDrawer : public StyleDrawer {
 public:
  explicit ComboBoxDrawer(QStyle* style);
  void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

class SpinBoxDrawer : public StyleDrawer {
 public:
  explicit SpinBoxDrawer(QStyle* style);
  void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

class GroupBoxDrawer : public StyleDrawer {
 public:
  explicit GroupBoxDrawer(QStyle* style);
  void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace mstyle_impl
