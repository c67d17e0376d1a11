#include "widgets/event_watchers/FirstPaintWatcher.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintWatcher::FirstPaintWatcher(QWidget* widget, std::function<void()> function)
    : QObject(widget), m_function(std::move(function)) {
  widget->installEventFilter(this);
}

void FirstPaintWatcher::runAfterFirstPaint(QWidget* widget, std::function<void()> function) {
  new FirstPaintWatcher(widget, std::move(function));
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // The paint event comes while the window's picture is being drawn; it reaches the screen once
    // the drawing has returned to the event loop.
    QTimer::singleShot(0, this, [this] {
      const std::function<void()> function = std::move(m_function);
      deleteLater();
      function();
    });
  }
  return false;
}

#include "widgets/event_watchers/moc_FirstPaintWatcher.cpp"
