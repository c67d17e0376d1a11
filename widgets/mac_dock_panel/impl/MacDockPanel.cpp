/*
 * Turns a reopen request into dockIconClicked, with a flag worked out from the application's
 * top-level windows.
 */
#include "widgets/mac_dock_panel/MacDockPanel.h"

#include <QGuiApplication>
#include <QWindow>

#include "widgets/mac_dock_panel/impl/MacDockPanelPrivate.h"

MacDockPanel* MacDockPanel::global() {
  static MacDockPanelPrivate panel;
  return &panel;
}

void MacDockPanel::handleReopen() {
  // The cast holds because global() creates the object as a MacDockPanelPrivate, and the base
  // class's private constructor keeps other code from making a plain one.
  static_cast<MacDockPanelPrivate*>(this)->emitDockClicked(MacDockPanelPrivate::hasVisibleWindows());
}

void MacDockPanelPrivate::emitDockClicked(bool hasVisibleWindows) {
  emit dockIconClicked(hasVisibleWindows, QPrivateSignal());
}

bool MacDockPanelPrivate::hasVisibleWindows() {
  const QWindowList windows = QGuiApplication::topLevelWindows();
  for (const QWindow* window : windows) {
    switch (window->type()) {
      case Qt::Window:
      case Qt::Dialog:
      case Qt::Sheet:
      case Qt::Drawer:
      case Qt::Tool:
        break;
      default:
        continue;  // menus, tool tips, splash screens are no windows of the user's
    }
    // A minimised window can still count as visible in Qt, so its state is checked as well.
    if (window->isVisible() && !(window->windowStates() & Qt::WindowMinimized)) return true;
  }
  return false;
}

#include "widgets/mac_dock_panel/moc_MacDockPanel.cpp"
