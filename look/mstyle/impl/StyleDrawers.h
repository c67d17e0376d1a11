#pragma once
// The registry of the style's drawers, in a fixed order; the first drawer that claims an element
// paints it.
#include <QStyle>

#include <memory>
#include <vector>

#include "look/mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

class StyleDrawers {
 public:
  // Every drawer gets `style`, the platform style beneath the proxy.
  explicit StyleDrawers(QStyle* style);
  ~StyleDrawers();
  StyleDrawers(const StyleDrawers&) = delete;
  StyleDrawers& operator=(const StyleDrawers&) = delete;

  // Null when no drawer claims the element.
  const StyleDrawer* findWhoCanDrawComplexControl(QStyle::ComplexControl control) const;
  const StyleDrawer* findWhoCanDrawControl(QStyle::ControlElement element) const;
  const StyleDrawer* findWhoCanDrawPrimitive(QStyle::PrimitiveElement element) const;

 private:
  std::vector<std::unique_ptr<StyleDrawer>> m_drawers;
};

}  // namespace mstyle_impl
