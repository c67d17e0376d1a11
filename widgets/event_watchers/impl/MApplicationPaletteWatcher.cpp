#include "widgets/event_watchers/MApplicationPaletteWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "look/MPalette.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

// Windows with a frame of their own; menus, pop-ups and tool tips have none. A window in a tree
// with a palette of its own follows that palette through its own watcher.
void updateFrame(QWidget* window) {
  const Qt::WindowType type = window->windowType();
  if (type != Qt::Window && type != Qt::Dialog && type != Qt::Sheet) return;
  const MPalette* palette = MPalette::global();
  if (MPalette::instance(window) != palette) return;
  if (QWindow* handle = window->windowHandle()) WidgetUtil::setWindowFrameDarkMode(handle, palette->isDark());
}

// Qt posts the change to the native windows of shown top-level widgets only; a dialog that is
// hidden or not yet shown would keep the palette it had, and shown ones would change a turn late.
void setApplicationPalette(const QPalette& palette) {
  QApplication::setPalette(palette);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(window, &change);
  }
}

}  // namespace

MApplicationPaletteWatcher::MApplicationPaletteWatcher(QObject* parent)
    : QObject(parent), m_previousPalette(QApplication::palette()) {
  connect(MPalette::global(), &MPalette::changed, this, &MApplicationPaletteWatcher::apply);
  qApp->installEventFilter(this);
  apply();
}

MApplicationPaletteWatcher::~MApplicationPaletteWatcher() { setApplicationPalette(m_previousPalette); }

bool MApplicationPaletteWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) updateFrame(widget);
  }
  return QObject::eventFilter(watched, event);
}

void MApplicationPaletteWatcher::apply() {
  setApplicationPalette(MPalette::global()->qpalette());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) updateFrame(window);
  }
}
