#pragma once
// Shakes a widget sideways for a moment and puts it back where it was, to draw the eye to it: 11
// jumps of 4 dip right and left, one every 50 ms, then back in place at 600 ms.
#include <QObject>
#include <QRect>

class QTimer;
class QWidget;

class WidgetShaker : public QObject {
 public:
  // A child of the widget.
  explicit WidgetShaker(QWidget* widget);

  // Starts the shaking, after which the shaker deletes itself; nothing while it shakes already.
  void shakeAndDeleteLater();

  static void shake(QWidget* widget);

 private:
  void tick();

  QWidget* m_widget;
  QRect m_savedGeometry;
  int m_tickCount = 0;
  QTimer* m_timer = nullptr;
};
