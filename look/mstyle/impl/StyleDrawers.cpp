/*
 * Builds the drawers once and looks up which of them paints a given element. Every drawer fills in
 * its duty while it is constructed, so the lookups only read and the registry does not change
 * after its constructor. A lookup walks the drawers in the order they were added and stops at the
 * first claim.
 */
#include "look/mstyle/impl/StyleDrawers.h"

#include "look/mstyle/impl/ButtonDrawers.h"
#include "look/mstyle/impl/FieldDrawers.h"
#include "look/mstyle/impl/MenuDrawers.h"
#include "look/mstyle/impl/SliderDrawer.h"
#include "look/mstyle/impl/ViewDrawers.h"

namespace mstyle_impl {

StyleDrawers::StyleDrawers(QStyle* style) {
  // The order decides nothing today (no element is claimed twice) but stays fixed, so that a
  // later overlap has a defined winner.
  m_drawers.push_back(std::make_unique<ComboBoxDrawer>(style));
  m_drawers.push_back(std::make_unique<GroupBoxDrawer>(style));
  m_drawers.push_back(std::make_unique<SpinBoxDrawer>(style));
  m_drawers.push_back(std::make_unique<RadioButtonDrawer>(style));
  m_drawers.push_back(std::make_unique<LineEditDrawer>(style));
  m_drawers.push_back(std::make_unique<PushButtonDrawer>(style));
  m_drawers.push_back(std::make_unique<CheckBoxDrawer>(style));
  m_drawers.push_back(std::make_unique<HeaderDrawer>(style));
  m_drawers.push_back(std::make_unique<MenuBarDrawer>(style));
  m_drawers.push_back(std::make_unique<MenuDrawer>(style));
  m_drawers.push_back(std::make_unique<SliderDrawer>(style));
  m_drawers.push_back(std::make_unique<ViewItemDrawer>(style));
  m_drawers.push_back(std::make_unique<FrameDrawer>(style));
  m_drawers.push_back(std::make_unique<TabBarDrawer>(style));
  m_drawers.push_back(std::make_unique<TabWidgetDrawer>(style));
}

StyleDrawers::~StyleDrawers() = default;

// The result stays owned by the registry and must not outlive it.
const StyleDrawer* StyleDrawers::findWhoCanDrawComplexControl(QStyle::ComplexControl control) const {
  for (const auto& drawer : m_drawers) {
    if (drawer->duty().canDrawComplexControl(control)) return drawer.get();
  }
  return nullptr;
}

// Each kind of element needs its own lookup: Qt numbers controls, primitives and complex controls
// independently, so equal values mean different things.
const StyleDrawer* StyleDrawers::findWhoCanDrawControl(QStyle::ControlElement element) const {
  for (const auto& drawer : m_drawers) {
    if (drawer->duty().canDrawControl(element)) return drawer.get();
  }
  return nullptr;
}

// PE_PanelItemViewItem, for instance, passes the menu and slider drawers and ends at
// ViewItemDrawer.
const StyleDrawer* StyleDrawers::findWhoCanDrawPrimitive(QStyle::PrimitiveElement element) const {
  for (const auto& drawer : m_drawers) {
    if (drawer->duty().canDrawPrimitive(element)) return drawer.get();
  }
  return nullptr;
}

}  // namespace mstyle_impl
