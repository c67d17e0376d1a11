/*
 * Turns the Show and Hide events of one widget into visibilityChanged, by filtering the widget's
 * events and letting each of them travel on to its normal handling.
 */
#include "widgets/event_watchers/WidgetVisibilityWatcher.h"

#include <QEvent>
#include <QWidget>

WidgetVisibilityWatcher::WidgetVisibilityWatcher(QWidget* widget, QObject* parent) : QObject(parent), m_widget(widget) {
  m_widget->installEventFilter(this);
}

bool WidgetVisibilityWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
    emit visibilityChanged(m_widget->isVisible());
  }
  return QObject::eventFilter(watched, event);
}

#include "widgets/event_watchers/moc_WidgetVisibilityWatcher.cpp"
