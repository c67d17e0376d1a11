#pragma once
// Qt's own check boxes and radio buttons as a flat box or circle with a mark or dot; push buttons
// as the platform draws them. Inside a QMenu, and in the menu-like pop-up list of a QComboBox,
// the indicators draw only the mark or the dot.
#include "look/mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

class CheckBoxDrawer : public StyleDrawer {
 public:
  explicit CheckBoxDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

class RadioButtonDrawer : public StyleDrawer {
 public:
  explicit RadioButtonDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Only adds the antialiasing that the style switches on around every drawer.
class PushButtonDrawer : public StyleDrawer {
 public:
  explicit PushButtonDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace mstyle_impl
