/*
 * One pass sets the widget's palette and window frame and repaints its descendants; it runs at
 * construction and whenever the palette reports a change. The frame is also set at each show,
 * because the native window may not exist earlier.
 */
#include "widgets/event_watchers/MPaletteWatcher.h"

#include <QEvent>
#include <QWidget>

#include "look/MPalette.h"
#include "widgets/widget_util/WidgetUtil.h"

MPaletteWatcher::MPaletteWatcher(MPalette* palette, QWidget* widget) : QObject(widget), m_widget(widget) {
  m_widget->installEventFilter(this);
  // Must come before apply, which looks the palette up from the widget rather than taking it as an
  // argument.
  palette->setInstanceOn(m_widget);
  connect(palette, &MPalette::changed, this, &MPaletteWatcher::apply);
  apply();
}

MPaletteWatcher::MPaletteWatcher(QWidget* widget) : MPaletteWatcher(MPalette::instance(widget), widget) {}

void MPaletteWatcher::updateWindowFrameDarkMode() {
  // Null for a widget without a native window of its own, such as an ordinary child.
  if (QWindow* window = m_widget->windowHandle()) {
    WidgetUtil::setWindowFrameDarkMode(window, MPalette::instance(m_widget)->isDark());
  }
}

bool MPaletteWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_widget && event->type() == QEvent::Show) updateWindowFrameDarkMode();
  return QObject::eventFilter(watched, event);
}

void MPaletteWatcher::apply() {
  const MPalette* palette = MPalette::instance(m_widget);
  m_widget->setPalette(palette->qpalette());
  if (QWindow* window = m_widget->windowHandle()) WidgetUtil::setWindowFrameDarkMode(window, palette->isDark());
  // findChildren is recursive, so nested widgets that paint from the MPalette directly are
  // repainted too.
  for (QWidget* descendant : m_widget->findChildren<QWidget*>()) descendant->update();
}
