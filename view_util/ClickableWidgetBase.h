#pragma once
// The base of the small clickable items of the views (list rows, chips, quotes, time labels):
// it turns hover, left press and release, double clicks, taps and tap-and-hold gestures into a
// word of state flags and five signals, paints a translucent highlight while hovered or pressed
// and shows the pointing hand while the mouse is over it. Subclasses paint their own content.
// Gestures arrive only where the widget or its owner grabbed them. GUI thread only.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

class QGestureEvent;
class QTapAndHoldGesture;
class QTapGesture;

class ClickableWidgetBase : public QWidget {
  Q_OBJECT

 public:
  enum Flag : unsigned {
    UnderMouseFlag = 0x1,
    MousePressFlag = 0x2,
    TappedFlag = 0x4,
    HighlightOnMouseHoverFlag = 0x8,
    HighlightOnPressFlag = 0x10,
    EnableCursorChangeFlag = 0x20,
    TapAndHolGestureEnabledFlag = 0x40,
    TapAndHoldGestureOccuredFlag = 0x80,
    SendContextMenuEventOnTapAndHoldGestureFlag = 0x100,
  };

  explicit ClickableWidgetBase(QWidget* parent = nullptr);
  ~ClickableWidgetBase() override;

  void setBackgroundShadowingEnabled(bool on);
  void setCursorShapeChangeEnabled(bool on);
  void setTapAndHoldGestureEnabled(bool on);
  void setSendContextMenuEventOnTapAndHoldGestureEnabled(bool on);

  bool isUnderMouse() const { return testAnyFlag(UnderMouseFlag); }
  // A left press or a tap is in progress.
  bool isPressed() const { return testAnyFlag(MousePressFlag | TappedFlag); }
  bool testAnyFlag(unsigned mask) const { return (m_flags & mask) != 0; }
  unsigned flags() const { return m_flags; }

  // For debug output: "Flags(A|B)"; bits above SendContextMenuEventOnTapAndHoldGestureFlag are
  // left out.
  static QString flagsToString(unsigned flags);

 signals:
  void underMouseChanged(bool isUnderMouse);
  // Carries isPressed(), so ending a press while a tap goes on reports true.
  void pressedChanged(bool isPressed);
  void clicked(const QPoint& pos);
  void doubleClicked(const QPoint& pos);
  void tapAndHold(const QPoint& pos);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  virtual void gestureEvent(QGestureEvent* event);
  // Painted over the whole widget; an invalid colour paints nothing.
  virtual QColor highlightColor() const;
  // Every change of the flag word passes here, one bit per call.
  virtual void setFlag(unsigned flag, bool on);

 private:
  void onSingleFlagChanged(unsigned flag, bool on);
  void handleTapAndHoldGesture(QTapAndHoldGesture* gesture);
  void handleTapGesture(QTapGesture* gesture);

  unsigned m_flags = HighlightOnMouseHoverFlag | HighlightOnPressFlag | EnableCursorChangeFlag;
  QPoint m_hoverPos;
  QPoint m_pressPos;
  // Global coordinates.
  QPoint m_tapStartPos;
};
