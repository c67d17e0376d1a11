/*
 * Undocking takes a page out of the tabs and hands it to a new DockablePanel, which puts it back
 * when closed. Requests from the bar and from code meet in onTabUndockRequested. No list of
 * undocked pages is kept: a page counts as undocked when its parent is a DockablePanel. Pages get
 * an order number on their first insertion, and the panel finds their place by it.
 */
#include "widgets/dock_tab_widget/DockTabWidget.h"

#include "widgets/dock_tab_widget/DockTabBar.h"
#include "widgets/dock_tab_widget/impl/DockTabWidgetUtil.h"
#include "widgets/dock_tab_widget/impl/DockablePanel.h"

using dock_tab_widget_impl::DockablePanel;
using dock_tab_widget_impl::Util;

DockTabWidget::DockTabWidget(QWidget* parent) : QTabWidget(parent) {
  auto* bar = new DockTabBar(this);
  connect(bar, &DockTabBar::tabUndockRequested, this, &DockTabWidget::onTabUndockRequested);
  connect(bar, &DockTabBar::newTabInserted, this, &DockTabWidget::onTabInserted);
  setTabBar(bar);
}

DockTabWidget::~DockTabWidget() = default;

DockTabBar* DockTabWidget::dockTabBar() const { return dynamic_cast<DockTabBar*>(tabBar()); }

void DockTabWidget::switchToNextTab() {
  // Also keeps the modulo below from dividing by zero when there are no tabs.
  if (count() < 2) return;
  setCurrentIndex((currentIndex() + 1) % count());
}

void DockTabWidget::undockTabAt(int index) { onTabUndockRequested(index, mapToGlobal(QPoint(0, 0)), false); }

void DockTabWidget::undockTab(QWidget* page) {
  const int index = indexOf(page);
  if (index >= 0) undockTabAt(index);
}

void DockTabWidget::showFullScreen(QWidget* page) {
  if (!page || !page->parentWidget()) return;
  if (DockablePanel::isDockablePanel(page->parentWidget())) {
    page->parentWidget()->showFullScreen();
    return;
  }
  const int index = indexOf(page);
  if (index >= 0) onTabUndockRequested(index, QPoint(0, 0), true);
}

bool DockTabWidget::isFullScreen(QWidget* page) {
  QWidget* parent = page ? page->parentWidget() : nullptr;
  return parent && DockablePanel::isDockablePanel(parent) && parent->isFullScreen();
}

void DockTabWidget::dockUndocked(QWidget* page) {
  QWidget* parent = page ? page->parentWidget() : nullptr;
  if (parent && DockablePanel::isDockablePanel(parent)) parent->close();
}

void DockTabWidget::onTabUndockRequested(int tabIndex, const QPoint& moveToPos, bool showFullScreen) {
  QWidget* page = widget(tabIndex);
  if (!page) return;
  // Place and text are read before removeTab, after which the index belongs to another tab or to
  // none.
  const QRect place(moveToPos, page->size());
  const QString text = tabText(tabIndex);
  // removeTab does not delete the page; the panel becomes its parent next.
  removeTab(tabIndex);
  // The panel has no parent and deletes itself once closed.
  auto* panel = new DockablePanel(page, text, this);
  panel->move(moveToPos);
  panel->setGeometry(place);
  if (showFullScreen) {
    panel->showFullScreen();
  } else {
    panel->show();
  }
}

void DockTabWidget::onTabInserted(int index) {
  QWidget* page = widget(index);
  // A page that has a number keeps it when docked again: of pages numbered 0, 1 and 2, the middle
  // one is still 1 after a trip through a panel.
  if (page && Util::orderNumber(page) == -1) Util::setOrderNumber(page, index);
}
