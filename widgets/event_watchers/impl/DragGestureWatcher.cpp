#include "widgets/event_watchers/DragGestureWatcher.h"

#include <QMouseEvent>
#include <QWidget>

#include "look/DpiInfo.h"

DragGestureWatcher::DragGestureWatcher(QWidget* widget) : QObject(widget), m_widget(widget) {
  m_widget->installEventFilter(this);
}

bool DragGestureWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        m_mousePressPos = mouse->position().toPoint();
        // A new gesture: the release of a drag's gesture goes wherever the drag dropped it, so the
        // widget that started the drag may never see it.
        m_isDragStarted = false;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      m_isDragStarted = false;
      break;
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->buttons() & Qt::LeftButton) || m_isDragStarted) break;
      const QPoint d = mouse->position().toPoint() - m_mousePressPos;
      // The logical length of 100 dips, compared with the squared distance.
      if (d.x() * d.x() + d.y() * d.y() >= DpiInfo(m_widget).dipToLogicalX(100)) {
        m_isDragStarted = true;
        emit dragStarted(m_mousePressPos);
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

#include "widgets/event_watchers/moc_DragGestureWatcher.cpp"
