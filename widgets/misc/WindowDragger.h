#pragma once
// Lets the user move a whole window by dragging one of its widgets with the mouse, for windows
// whose title area is their own (no native title bar). The window system moves the window where it
// offers that (Wayland allows no other way); elsewhere the dragger moves it along with the mouse.
#include <QObject>
#include <QPoint>

class QWidget;

class WindowDragger : public QObject {
 public:
  // A child of the widget, watching its mouse events; it never takes an event away from it.
  explicit WindowDragger(QWidget* widget);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_masterWidget;
  bool m_dragging = false;
  QPoint m_lastGlobalPos;
};
