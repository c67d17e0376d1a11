/*
 * Funnels every hint of a DPI change, from the window's screen, that screen's logical DPI or an
 * internal window event, into one comparison with the last known DpiInfo. Several hints for one
 * change therefore give a single signal.
 */
#include "views/screen_sharing_gui/impl/DpiChangeNotifier.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace screen_sharing_gui_impl {

DpiChangeNotifier* DpiChangeNotifier::instance(QWidget* widget) {
  QWidget* window = widget->window();
  // Searches direct children only, so a notifier of a nested window is not taken for this one's.
  if (auto* notifier = window->findChild<DpiChangeNotifier*>(QString(), Qt::FindDirectChildrenOnly)) {
    return notifier;
  }
  return new DpiChangeNotifier(window);
}

DpiChangeNotifier::DpiChangeNotifier(QWidget* window) : QObject(window), m_window(window), m_dpiInfo(window) {
  // Forces the native window into being; without it windowHandle() may be null and no screen would
  // be followed.
  window->winId();
  // Qt 6.4 has no pixel-ratio change event on the window; it tells the widget of a new screen or
  // ratio with the internal screen change event instead.
  window->installEventFilter(this);
  if (QWindow* handle = window->windowHandle()) {
    connect(handle, &QWindow::screenChanged, this, &DpiChangeNotifier::onScreenChanged);
    onScreenChanged(handle->screen());
  }
}

void DpiChangeNotifier::onScreenChanged(QScreen* screen) {
  disconnect(m_screenConnection);
  if (screen) {
    m_screenConnection = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &DpiChangeNotifier::checkDpiUpdated);
  }
  checkDpiUpdated();
}

bool DpiChangeNotifier::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal && watched == m_window) {
    checkDpiUpdated();
  }
  return false;
}

void DpiChangeNotifier::checkDpiUpdated() {
  const DpiInfo dpiInfo(m_window);
  if (dpiInfo != m_dpiInfo) {
    m_dpiInfo = dpiInfo;
    // The new value is stored first, so a slot that leads back here does not signal again.
    emit changed();
  }
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_DpiChangeNotifier.cpp"
