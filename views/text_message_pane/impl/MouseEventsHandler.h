#pragma once
// Turns the mouse on a history pane's viewport into a selection across messages and into single,
// double and triple clicks on the message under the mouse, and scrolls while a drag holds the
// mouse outside the viewport. Message widgets leave their unhandled mouse events to the viewport.
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

#include "views/text_message_pane/impl/SelectionEngine.h"

class GreenTimer;
class QMouseEvent;

namespace text_message_pane_impl {

class TextMessageStackView;

class MouseEventsHandler : public QObject {
  Q_OBJECT

 public:
  explicit MouseEventsHandler(TextMessageStackView* stackView);
  ~MouseEventsHandler() override;

  bool mapMousePosition(const QPoint& viewportPoint, MappedPosition* out) const;
  void setSelection(const MappedPosition& a, const MappedPosition& b);
  void click();
  void grabMouse();
  void releaseMouse();
  QWidget* itemWidgetAtPos(const QPoint& viewportPoint) const;
  // Takes the viewport's presses, moves and releases; true when one was handled.
  bool eventFilter(QObject* watched, QEvent* event) override;

  const MappedPosition& pressPosition() const { return m_pressPosition; }
  int clickCount() const { return m_clickCount; }
  GreenTimer* autoScrollTimer() const { return m_autoScrollTimer; }
  int autoScrollDx() const { return m_dx; }
  int autoScrollDy() const { return m_dy; }

 public slots:
  // One tick of scrolling while a drag is held outside the viewport.
  void autoScroll();

 private:
  void mousePressEvent(QMouseEvent* event);
  void mouseMoveEvent(QMouseEvent* event);
  void mouseReleaseEvent(QMouseEvent* event);
  void selectTo(const QPoint& viewportPoint);

  TextMessageStackView* m_stackView;
  MappedPosition m_pressPosition;
  MappedPosition m_lastClickPosition;
  QPoint m_lastMousePos;
  int m_clickCount = 0;
  QElapsedTimer m_clickTimer;
  GreenTimer* m_autoScrollTimer;
  int m_dy = 0;
  int m_dx = 0;
};

}  // namespace text_message_pane_impl
