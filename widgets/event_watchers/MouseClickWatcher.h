#pragma once
// Makes any widget behave like a button: hover and pressed state, left and right clicks (on
// release, or on press), tap and tap-and-hold gestures, and optionally a faint overlay painted
// under the widget's own painting while hovered or pressed. A child of the watched widget.
#include <QColor>
#include <QObject>
#include <QPoint>

class QGestureEvent;
class QMouseEvent;
class QWidget;

class MouseClickWatcher : public QObject {
  Q_OBJECT

 public:
  explicit MouseClickWatcher(QWidget* widget);
  ~MouseClickWatcher() override;

  bool isAnimationEnabled() const { return m_isAnimationEnabled; }
  // Paints the hover and press overlay.
  void setAnimationEnabled(bool enabled);
  bool isUnderMouse() const { return m_isUnderMouse; }
  bool isLeftButtonPressed() const { return m_isLeftButtonPressed; }
  bool isRightButtonPressed() const { return m_isRightButtonPressed; }
  bool isLeftButtonClickOnPressModeEnabled() const { return m_leftButtonClickOnPress; }
  void setLeftButtonClickOnPressModeEnabled(bool enabled) { m_leftButtonClickOnPress = enabled; }
  bool isRightButtonClickOnPressModeEnabled() const { return m_rightButtonClickOnPress; }
  void setRightButtonClickOnPressModeEnabled(bool enabled) { m_rightButtonClickOnPress = enabled; }
  // The colour painted over the widget's background now (transparent when neither hovered nor
  // pressed).
  const QColor& backgroundOverlayColor() const { return m_backgroundOverlayColor; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // Positions are in the widget's coordinates.
  void leftButtonClicked(const QPoint& pos);
  void rightButtonClicked(const QPoint& pos);
  void underMouseChanged(bool isUnderMouse);
  void leftButtonPressedChanged(bool isLeftButtonPressed);
  void rightButtonPressedChanged(bool isRightButtonPressed);

 private:
  void setUnderMouse(bool underMouse);
  void handlePress(QMouseEvent* event);
  void handleRelease(QMouseEvent* event);
  void handleGesture(QGestureEvent* event);
  void setLeftButtonPressed(bool pressed);
  void setRightButtonPressed(bool pressed);
  void updateOverlay();

  QWidget* m_widget;
  QColor m_backgroundOverlayColor = QColor(0, 0, 0, 0);
  bool m_leftButtonClickOnPress = false;
  bool m_rightButtonClickOnPress = false;
  bool m_isAnimationEnabled = false;
  bool m_isUnderMouse = false;
  bool m_isLeftButtonPressed = false;
  bool m_isRightButtonPressed = false;
  bool m_isTapAndHoldSeen = false;
};
