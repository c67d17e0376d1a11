#pragma once
// Reports once per left-button press that the mouse has moved far enough to start a drag. A child
// of the watched widget.
#include <QObject>
#include <QPoint>

class QWidget;

class DragGestureWatcher : public QObject {
  Q_OBJECT

 public:
  explicit DragGestureWatcher(QWidget* widget);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void dragStarted(const QPoint& mousePressPos);

 private:
  QWidget* m_widget;
  QPoint m_mousePressPos;
  bool m_isDragStarted = false;
};
