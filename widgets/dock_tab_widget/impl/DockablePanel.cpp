/*
 * The window adopts the page as its child and, on closing, gives it back to the tab widget and
 * deletes itself. If the page is destroyed first, the panel goes too. m_page is non-null only
 * while the panel holds the page; the tab widget is watched through a QPointer, which turns null
 * when that widget dies.
 */
#include "widgets/dock_tab_widget/impl/DockablePanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>

#include "widgets/dock_tab_widget/DockTabWidget.h"
#include "widgets/dock_tab_widget/impl/DockTabWidgetUtil.h"

namespace dock_tab_widget_impl {

DockablePanel::DockablePanel(QWidget* page, const QString& tabText, DockTabWidget* tabWidget)
    : QWidget(nullptr, Qt::Window), m_page(page), m_tabText(tabText), m_tabWidget(tabWidget) {
  page->setParent(this);
  // setParent hides a widget, so the page must be shown again explicitly.
  page->show();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(page);
  connect(page, &QObject::destroyed, this, &DockablePanel::onWidgetDestroyed);
  setWindowTitle(page->windowTitle() + QStringLiteral(" - ") + QCoreApplication::applicationName());
}

DockablePanel::~DockablePanel() {
  // The page dies in the base destructor, when this is no longer a panel.
  if (m_page) disconnect(m_page, &QObject::destroyed, this, &DockablePanel::onWidgetDestroyed);
}

bool DockablePanel::isDockablePanel(QWidget* widget) { return qobject_cast<DockablePanel*>(widget) != nullptr; }

void DockablePanel::closeEvent(QCloseEvent* event) {
  // Deletion waits for the event loop, so the members stay usable for the rest of this method.
  deleteLater();
  // Without its tab widget the page has nowhere to go and dies with the panel.
  if (!m_page || !m_tabWidget) return;
  QWidget* page = m_page;
  // Cleared first, so that the destructor no longer touches a page that now belongs to the tabs.
  m_page = nullptr;
  disconnect(page, &QObject::destroyed, this, &DockablePanel::onWidgetDestroyed);
  page->setParent(nullptr);

  const int orderNumber = Util::orderNumber(page);
  bool inserted = false;
  // The page goes before the first tab with a greater number: number 1 among tabs 0 and 2 lands at
  // index 1. Without a greater one it goes last.
  for (int i = 0; i < m_tabWidget->count(); ++i) {
    if (Util::orderNumber(m_tabWidget->widget(i)) > orderNumber) {
      m_tabWidget->insertTab(i, page, m_tabText);
      inserted = true;
      break;
    }
  }
  if (!inserted) m_tabWidget->addTab(page, m_tabText);
  m_tabWidget->setCurrentWidget(page);
  event->accept();
}

void DockablePanel::onWidgetDestroyed() {
  // The page is already being destroyed, so neither closeEvent nor the destructor may use the
  // pointer.
  m_page = nullptr;
  deleteLater();
}

}  // namespace dock_tab_widget_impl

#include "widgets/dock_tab_widget/impl/moc_DockablePanel.cpp"
