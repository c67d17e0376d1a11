/*
 * One list holds the master and its attached windows, and its order is the order of activation. A
 * single event filter on all of them keeps that order, passes on the master's hiding and schedules
 * showAll when the master shows. The pending flag freezes the order from that moment until showAll
 * is done.
 */
#include "widgets/common/WindowShowHideRepeater.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowShowHideRepeater* WindowShowHideRepeater::instance(QWidget* window) {
  // Direct children only, so a repeater belonging to a window nested in this one is not mistaken
  // for its own.
  if (auto* repeater = window->findChild<WindowShowHideRepeater*>(QString(), Qt::FindDirectChildrenOnly)) {
    return repeater;
  }
  return new WindowShowHideRepeater(window);
}

WindowShowHideRepeater::WindowShowHideRepeater(QWidget* masterWindow)
    : QObject(masterWindow), m_masterWindow(masterWindow) {
  m_windows.append(masterWindow);
  masterWindow->installEventFilter(this);
}

void WindowShowHideRepeater::addSlaveWindow(QWidget* window) {
  if (m_windows.contains(window)) {
    qCritical() << "This slaveWindow already added";
    return;
  }
  m_windows.append(window);
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, &WindowShowHideRepeater::onWindowDestroyed);
}

bool WindowShowHideRepeater::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      // Showing the master may activate it, and showAll activates each window in turn. Recorded,
      // the master's activation would turn master, A, B into A, B, master, and B would no longer
      // end on top.
      if (!m_isShowPending) {
        const qsizetype index = m_windows.indexOf(static_cast<QWidget*>(watched));
        if (index >= 0) m_windows.move(index, m_windows.size() - 1);
      }
      break;
    case QEvent::Hide:
      if (watched == m_masterWindow && !m_masterWindow->isMinimized()) {
        for (QWidget* window : m_windows) {
          if (window != m_masterWindow) window->hide();
        }
      }
      break;
    case QEvent::Show:
      if (watched == m_masterWindow) {
        m_isShowPending = true;
        QTimer::singleShot(0, this, &WindowShowHideRepeater::showAll);
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void WindowShowHideRepeater::showAll() {
  // A copy: showing and activating must not reorder what is being walked.
  const QList<QWidget*> windows = m_windows;
  for (QWidget* window : windows) {
    window->show();
    window->raise();
    window->activateWindow();
  }
  // Cleared only after the walk, so activations delivered during it leave the order alone.
  m_isShowPending = false;
}

void WindowShowHideRepeater::onWindowDestroyed(QObject* window) {
  // The window is already being destroyed, so its pointer serves only for comparison.
  m_windows.removeAll(static_cast<QWidget*>(window));
}

#include "widgets/common/moc_WindowShowHideRepeater.cpp"
