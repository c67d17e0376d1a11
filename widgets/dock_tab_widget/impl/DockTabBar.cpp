/*
 * A press grabs the tab's image into a floating picture, each mouse move is passed on to it, and
 * the release compares where it ended up with the bar's rectangle on the screen. The base class
 * handles each mouse event first. One pointer carries the picture from press to release; while it
 * is null, moves and releases do nothing more.
 */
#include "widgets/dock_tab_widget/DockTabBar.h"

#include <QMouseEvent>

#include "widgets/dock_tab_widget/impl/DraggingTabWidget.h"

using dock_tab_widget_impl::DraggingTabWidget;

DockTabBar::DockTabBar(QWidget* parent) : QTabBar(parent) {}

// The picture has no parent widget, so the bar must delete it.
DockTabBar::~DockTabBar() { delete m_draggingTabWidget; }

QWidget* DockTabBar::floatingPicture() const { return m_draggingTabWidget; }

void DockTabBar::mousePressEvent(QMouseEvent* event) {
  QTabBar::mousePressEvent(event);
  const int index = tabAt(event->position().toPoint());
  if (index < 0) return;
  const QRect tab = tabRect(index);
  if (tab.isNull()) return;
  const QPixmap picture = grab(tab);
  if (m_draggingTabWidget) m_draggingTabWidget->deleteLater();
  m_draggingTabWidget = new DraggingTabWidget(index, picture);
  // Placed over its tab while still hidden: a release without any move then finds it on the bar
  // and requests nothing.
  m_draggingTabWidget->move(mapToGlobal(tab.topLeft()));
}

void DockTabBar::mouseMoveEvent(QMouseEvent* event) {
  QTabBar::mouseMoveEvent(event);
  if (m_draggingTabWidget) m_draggingTabWidget->onMouseMoved();
}

void DockTabBar::mouseReleaseEvent(QMouseEvent* event) {
  QTabBar::mouseReleaseEvent(event);
  if (!m_draggingTabWidget) return;
  const int index = m_draggingTabWidget->tabIndex();
  // The picture is frameless: its frame is where it shows.
  const QRect dropped = m_draggingTabWidget->frameGeometry();
  m_draggingTabWidget->deleteLater();
  m_draggingTabWidget = nullptr;
  if (rect().isNull()) return;
  const QRect bar(mapToGlobal(QPoint(0, 0)), size());
  // One shared pixel keeps the tab docked: with a bar covering y 50 to 79, a picture whose top is
  // at 79 still touches it, one at 80 does not.
  if (!dropped.intersects(bar)) emit tabUndockRequested(index, dropped.topLeft(), false);
}

void DockTabBar::tabInserted(int index) {
  QTabBar::tabInserted(index);
  emit newTabInserted(index);
}

#include "widgets/dock_tab_widget/moc_DockTabBar.cpp"
