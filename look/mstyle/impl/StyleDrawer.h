#pragma once
// The base of the style's drawers: each drawer paints a few kinds of QStyle elements, named in its
// duty, and is handed exactly those calls by the style.
#include <QSet>
#include <QStyle>

namespace mstyle_impl {

class StyleDrawerDuty {
 public:
  void setCanDrawComplexControl(QStyle::ComplexControl control) { m_complexControls.insert(control); }
  void setCanDrawControl(QStyle::ControlElement element) { m_controls.insert(element); }
  void setCanDrawPrimitive(QStyle::PrimitiveElement element) { m_primitives.insert(element); }

  bool canDrawComplexControl(QStyle::ComplexControl control) const { return m_complexControls.contains(control); }
  bool canDrawControl(QStyle::ControlElement element) const { return m_controls.contains(element); }
  bool canDrawPrimitive(QStyle::PrimitiveElement element) const { return m_primitives.contains(element); }

 private:
  QSet<int> m_complexControls;
  QSet<int> m_controls;
  QSet<int> m_primitives;
};

class StyleDrawer {
 public:
  // `style` is the platform style beneath the proxy (not owned).
  explicit StyleDrawer(QStyle* style) : m_style(style) {}
  virtual ~StyleDrawer() = default;
  StyleDrawer(const StyleDrawer&) = delete;
  StyleDrawer& operator=(const StyleDrawer&) = delete;

  // The painter arrives saved, with antialiasing on; the style restores it afterwards.
  virtual void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const;
  virtual void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
  virtual void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const;

  const StyleDrawerDuty& duty() const { return m_duty; }
  // The installed style (the proxy once it wraps the platform style): nested elements requested
  // through it reach the drawers again.
  const QStyle* proxyStyle() const { return m_style->proxy(); }

 protected:
  // Calls made on it go straight to the platform look, bypassing the drawers.
  QStyle* m_style;
  StyleDrawerDuty m_duty;
};

}  // namespace mstyle_impl
