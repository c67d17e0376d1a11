#pragma once
// The style's one implementation: routes drawing to the drawer that claims the element, answers
// the slider, menu and tab geometry and a few hints itself, and leaves the rest to the base style.
#include "look/mstyle/MStyle.h"
#include "look/mstyle/impl/StyleDrawers.h"

namespace mstyle_impl {

class MStyleImpl : public MStyle {
 public:
  explicit MStyleImpl(QStyle* baseStyle);
  ~MStyleImpl() override;

  void polish(QWidget* widget) override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                   const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // The four arrow primitives, drawn with the named icon set's arrows in the palette's text colours.
  void drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

  const StyleDrawers& drawers() const { return m_drawers; }

 private:
  QRect sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const;

  StyleDrawers m_drawers;
};

}  // namespace mstyle_impl
