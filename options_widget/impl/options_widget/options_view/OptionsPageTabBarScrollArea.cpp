/*
 * Wraps the page list in a scroll area and passes calls on to it, adjusting its own minimum width
 * as tabs are added.
 */
#include "options_widget/impl/options_widget/options_view/OptionsPageTabBarScrollArea.h"

#include "options_widget/impl/options_widget/options_view/OptionsPageTabBar.h"

namespace options_widget_impl {

OptionsPageTabBarScrollArea::OptionsPageTabBarScrollArea(QWidget* parent)
    : MScrollArea(new OptionsPageTabBar(parent), parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

OptionsPageTabBarScrollArea::~OptionsPageTabBarScrollArea() = default;

// The cast relies on widget() staying the list made in the constructor.
OptionsPageTabBar* OptionsPageTabBarScrollArea::tabBar() const { return static_cast<OptionsPageTabBar*>(widget()); }

void OptionsPageTabBarScrollArea::addTab(OptionsPage* page) {
  tabBar()->addTab(page);
  // With no horizontal scroll bar, a narrower frame would cut the tabs off. The hint is read after
  // addTab() has rebuilt the layout, so it counts the new tab and the titles before it.
  setMinimumWidth(tabBar()->minimumSizeHint().width());
}

void OptionsPageTabBarScrollArea::addTitleText(const QString& text) { tabBar()->addTitleText(text); }

void OptionsPageTabBarScrollArea::setCurrentOptionsPage(const QString& name) { tabBar()->setCurrentTab(name); }

OptionsPage* OptionsPageTabBarScrollArea::currentOptionsPage() const { return tabBar()->currentOptionsPage(); }

}  // namespace options_widget_impl

#include "options_widget/impl/options_widget/options_view/moc_OptionsPageTabBarScrollArea.cpp"
