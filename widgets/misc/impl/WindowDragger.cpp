/*
 * Turns a press followed by moves into a move of the whole window. The press records the global
 * mouse position; each move first offers the drag to the window system and otherwise shifts the
 * window by the distance since the last position.
 */
#include "widgets/misc/WindowDragger.h"

#include <QDebug>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDragger::WindowDragger(QWidget* widget) : QObject(widget), m_masterWidget(widget) {
  widget->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_masterWidget) {
    qCritical() << "Wrong watched object, m_masterWidget expected";
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
      m_dragging = true;
      m_lastGlobalPos = m_masterWidget->mapToGlobal(position);
      break;
    }
    case QEvent::MouseButtonRelease:
    // Crossing the widget's edge ends the drag like a release, and a new press is needed.
    case QEvent::Enter:
    case QEvent::Leave:
      m_dragging = false;
      break;
    case QEvent::MouseMove: {
      if (!m_dragging) break;
      QWidget* window = m_masterWidget->window();
      // From here the window system follows the mouse itself, and the release may never reach us.
      if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) {
        m_dragging = false;
        break;
      }
      // Calculated before the window moves, since mapToGlobal() depends on its place. From (100,
      // 50) to (107, 48) the window shifts by (7, -2).
      const QPoint globalPos = m_masterWidget->mapToGlobal(static_cast<QMouseEvent*>(event)->position().toPoint());
      window->move(window->pos() + (globalPos - m_lastGlobalPos));
      m_lastGlobalPos = globalPos;
      break;
    }
    default:
      break;
  }
  return false;
}
