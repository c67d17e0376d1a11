/*
 * The event filter turns hover, mouse and gesture events into three state flags and emits signals
 * from them. Mouse input goes through handlePress and handleRelease and touch through
 * handleGesture; both share the left-button flag, which ties a release to its press. updateOverlay
 * derives the overlay colour from the flags, and the Paint case draws it. While the widget is
 * enabled, its presses, releases and gestures end here and do not reach its own handlers.
 */
#include "widgets/event_watchers/MouseClickWatcher.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTapAndHoldGesture>
#include <QTapGesture>
#include <QWidget>

#include "look/ColorUtil.h"
#include "look/MPalette.h"

MouseClickWatcher::MouseClickWatcher(QWidget* widget) : QObject(widget), m_widget(widget) {
  // Makes Qt send the hover events on which the under-mouse state depends.
  m_widget->setAttribute(Qt::WA_Hover);
  m_widget->installEventFilter(this);
}

MouseClickWatcher::~MouseClickWatcher() {
  m_widget->setAttribute(Qt::WA_Hover, false);
  m_widget->removeEventFilter(this);
}

void MouseClickWatcher::setAnimationEnabled(bool enabled) {
  if (enabled == m_isAnimationEnabled) return;
  m_isAnimationEnabled = enabled;
  // Needed both ways: switching on shows the overlay of the current state, switching off wipes it.
  m_widget->update();
}

bool MouseClickWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::HoverEnter:
      setUnderMouse(true);
      return true;
    case QEvent::HoverLeave:
      setUnderMouse(false);
      return true;
    case QEvent::HoverMove: {
      const QPoint pos = static_cast<QHoverEvent*>(event)->position().toPoint();
      setUnderMouse(QRect(0, 0, m_widget->width(), m_widget->height()).contains(pos));
      return true;
    }
    case QEvent::EnabledChange:
      // Disabling clears the overlay and enabling brings back the one that the flags call for. The
      // event still goes on to the widget.
      updateOverlay();
      break;
    case QEvent::MouseButtonPress:
      if (!m_widget->isEnabled()) break;
      handlePress(static_cast<QMouseEvent*>(event));
      updateOverlay();
      // Consumed even when handlePress ignored it as made from touch, so the widget's own
      // mousePressEvent does not run either.
      return true;
    case QEvent::MouseButtonRelease:
      if (!m_widget->isEnabled()) break;
      handleRelease(static_cast<QMouseEvent*>(event));
      updateOverlay();
      return true;
    case QEvent::Paint:
      // A clear overlay, as every widget shows while neither hovered nor pressed, blends to nothing:
      // a history paints a creator's picture with one on each message.
      if (m_widget->isEnabled() && m_isAnimationEnabled && m_backgroundOverlayColor.alpha() > 0) {
        // Under the widget's own painting, which follows once the filter returns.
        QPainter painter(m_widget);
        painter.fillRect(m_widget->rect(), m_backgroundOverlayColor);
      }
      break;
    case QEvent::Gesture:
      if (!m_widget->isEnabled()) break;
      handleGesture(static_cast<QGestureEvent*>(event));
      return true;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void MouseClickWatcher::setUnderMouse(bool underMouse) {
  // Enter and move events repeat the same state; only a change is reported.
  if (underMouse == m_isUnderMouse) return;
  m_isUnderMouse = underMouse;
  // Comes before the signal, so that a listener reading backgroundOverlayColor gets the new
  // colour.
  updateOverlay();
  emit underMouseChanged(underMouse);
}

void MouseClickWatcher::handlePress(QMouseEvent* event) {
  // Touch arrives as gestures; Qt's mouse events made from it would count twice.
  if (event->source() == Qt::MouseEventSynthesizedByQt) return;
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    if (!m_isLeftButtonPressed) setLeftButtonPressed(true);
    // In this mode the click is complete here, and handleRelease only resets the pressed state.
    if (m_leftButtonClickOnPress) emit leftButtonClicked(pos);
  } else if (event->button() == Qt::RightButton) {
    if (!m_isRightButtonPressed) setRightButtonPressed(true);
    if (m_rightButtonClickOnPress) emit rightButtonClicked(pos);
  }
}

void MouseClickWatcher::handleRelease(QMouseEvent* event) {
  if (event->source() == Qt::MouseEventSynthesizedByQt) return;
  const QPoint pos = event->position().toPoint();
  // The far edges are outside: in a widget of 80 by 20, (79, 19) counts as a click and (80, 19)
  // does not.
  const bool inside = QRect(0, 0, m_widget->width(), m_widget->height()).contains(pos);
  if (event->button() == Qt::LeftButton) {
    // A release whose press was not recorded here is no click.
    if (!m_isLeftButtonPressed) return;
    // The state is reset before the click goes out, so listeners get the pressed change first and
    // find the button up.
    setLeftButtonPressed(false);
    if (inside && !m_leftButtonClickOnPress) emit leftButtonClicked(pos);
  } else if (event->button() == Qt::RightButton) {
    if (!m_isRightButtonPressed) return;
    setRightButtonPressed(false);
    if (inside && !m_rightButtonClickOnPress) emit rightButtonClicked(pos);
  }
}

void MouseClickWatcher::handleGesture(QGestureEvent* event) {
  // gesture() returns null when the event does not carry that type, and one event may carry both.
  if (auto* tapAndHold = static_cast<QTapAndHoldGesture*>(event->gesture(Qt::TapAndHoldGesture))) {
    event->accept(tapAndHold);
    // Only the start acts, so a long hold gives one right click and lifting the finger adds none.
    if (tapAndHold->state() == Qt::GestureStarted) {
      m_isTapAndHoldSeen = true;
      // Asks Qt to cancel the other gestures under way, among them the tap that began with the
      // same touch.
      tapAndHold->setGestureCancelPolicy(QGesture::CancelAllInContext);
      const QPoint global = tapAndHold->hotSpot().toPoint();
      // The hot spot is in screen coordinates, while the click signals use the widget's.
      const QPoint local = m_widget->mapFromGlobal(global);
      emit rightButtonClicked(local);
      // Posted, so the widget gets it after this gesture event has been dealt with; the event
      // queue owns and deletes it.
      QCoreApplication::postEvent(m_widget, new QContextMenuEvent(QContextMenuEvent::Mouse, local, global, Qt::NoModifier));
    }
  }
  if (auto* tap = static_cast<QTapGesture*>(event->gesture(Qt::TapGesture))) {
    event->accept(tap);
    switch (tap->state()) {
      case Qt::GestureStarted:
        // A hold from an earlier touch must not swallow the click of this tap.
        m_isTapAndHoldSeen = false;
        if (!m_isLeftButtonPressed) setLeftButtonPressed(true);
        break;
      case Qt::GestureFinished:
        if (m_isLeftButtonPressed) {
          setLeftButtonPressed(false);
          // After a hold the right click has already been reported, so the finished tap only
          // resets the pressed state.
          if (!m_isTapAndHoldSeen) emit leftButtonClicked(m_widget->mapFromGlobal(tap->hotSpot().toPoint()));
        }
        tap->setGestureCancelPolicy(QGesture::CancelAllInContext);
        break;
      case Qt::GestureCanceled:
        // A cancelled tap lets go of the button without a click.
        if (m_isLeftButtonPressed) setLeftButtonPressed(false);
        break;
      default:
        break;
    }
  }
}

// Emits on each call, so the callers check the flag first to report real changes only.
void MouseClickWatcher::setLeftButtonPressed(bool pressed) {
  m_isLeftButtonPressed = pressed;
  updateOverlay();
  emit leftButtonPressedChanged(pressed);
}

void MouseClickWatcher::setRightButtonPressed(bool pressed) {
  m_isRightButtonPressed = pressed;
  updateOverlay();
  emit rightButtonPressedChanged(pressed);
}

void MouseClickWatcher::updateOverlay() {
  QColor color(0, 0, 0, 0);
  if (m_widget->isEnabled()) {
    // The tint is applied once for hover and once more for the left button, so a hovered and
    // pressed widget gets both. The right button adds none.
    const QColor tint = MPalette::instance(this)->isDark() ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
    if (m_isUnderMouse) color = ColorUtil::combineColors(color, tint);
    if (m_isLeftButtonPressed) color = ColorUtil::combineColors(color, tint);
  }
  // Makes repeated calls cheap, such as those in eventFilter after a handler has already updated
  // the overlay.
  if (color == m_backgroundOverlayColor) return;
  m_backgroundOverlayColor = color;
  // The colour is kept current even with the animation off, so that switching it on can paint the
  // right overlay at once.
  if (m_isAnimationEnabled) m_widget->update();
}

#include "widgets/event_watchers/moc_MouseClickWatcher.cpp"
