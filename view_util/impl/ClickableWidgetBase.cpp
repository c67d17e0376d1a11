/*
 * Turns hover, mouse and touch input into click, double-click and hold signals, and paints a faint
 * highlight over the widget while it is hovered or pressed. The state is kept as bits in m_flags;
 * setFlag() lets real changes through, one bit at a time, to onSingleFlagChanged(), which
 * repaints, sets the cursor and emits. The mouse goes through the press and release handlers, a
 * finger through the gesture handlers. Mouse events that Qt makes out of touches are ignored, so
 * that one tap does not click twice.
 */
#include "view_util/ClickableWidgetBase.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QTapAndHoldGesture>
#include <QTapGesture>

#include <cmath>

#include "look/ColorUtil.h"
#include "look/MPalette.h"

namespace clickable_widget_base_impl {

// Halves away from zero, as every position taken from an event.
QPoint roundedPoint(const QPointF& point) {
  return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

// A finger this close to where the tap began still counts as the same tap (screen pixels).
constexpr int kTapSlop = 4;

// The order is that of the bits, starting with the lowest, because flagsToString() walks both
// together. A new flag needs its name at the matching place.
constexpr const char* kFlagNames[] = {
    "UnderMouseFlag",
    "MousePressFlag",
    "TappedFlag",
    "HighlightOnMouseHoverFlag",
    "HighlightOnPressFlag",
    "EnableCursorChangeFlag",
    "TapAndHolGestureEnabledFlag",
    "TapAndHoldGestureOccuredFlag",
    "SendContextMenuEventOnTapAndHoldGestureFlag",
};

}  // namespace clickable_widget_base_impl

// Without this attribute Qt sends no hover events, and event() would never learn that the mouse is
// over the widget.
ClickableWidgetBase::ClickableWidgetBase(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_Hover); }

ClickableWidgetBase::~ClickableWidgetBase() = default;

void ClickableWidgetBase::setBackgroundShadowingEnabled(bool on) {
  // The base splits the pair; an override sees one call per bit.
  ClickableWidgetBase::setFlag(HighlightOnMouseHoverFlag | HighlightOnPressFlag, on);
}

void ClickableWidgetBase::setCursorShapeChangeEnabled(bool on) { setFlag(EnableCursorChangeFlag, on); }

void ClickableWidgetBase::setTapAndHoldGestureEnabled(bool on) { setFlag(TapAndHolGestureEnabledFlag, on); }

void ClickableWidgetBase::setSendContextMenuEventOnTapAndHoldGestureEnabled(bool on) {
  setFlag(SendContextMenuEventOnTapAndHoldGestureFlag, on);
}

// The value 5 has bits 1 and 4 set and gives "Flags(UnderMouseFlag|TappedFlag)"; zero gives
// "Flags()". Bits beyond the table are left out.
QString ClickableWidgetBase::flagsToString(unsigned flags) {
  QStringList names;
  unsigned bit = 1;
  for (const char* name : clickable_widget_base_impl::kFlagNames) {
    if (flags & bit)
      names.append(QLatin1String(name));
    bit <<= 1;
  }
  return QStringLiteral("Flags(%1)").arg(names.join(QLatin1Char('|')));
}

void ClickableWidgetBase::setFlag(unsigned flag, bool on) {
  // Clearing the lowest set bit leaves something only if there are several: 24 & 23 is 16, so 24
  // is split into 8 and 16, while 8 & 7 is 0. In the loop, the test for zero ends it when the
  // highest bit has been shifted out.
  if ((flag & (flag - 1)) != 0) {
    // Several bits: one call per bit, lowest first, so an override sees each of them.
    for (unsigned bit = 1; bit != 0 && bit <= flag; bit <<= 1) {
      if (flag & bit)
        setFlag(bit, on);
    }
    return;
  }
  // Setting a flag to the value it has does nothing, so the signals report changes and not
  // repeated events.
  if (flag == 0 || testAnyFlag(flag) == on)
    return;
  // Stored before the hook runs, because the hook reads the new state through the flag tests.
  m_flags = on ? (m_flags | flag) : (m_flags & ~flag);
  onSingleFlagChanged(flag, on);
}

void ClickableWidgetBase::onSingleFlagChanged(unsigned flag, bool on) {
  switch (flag) {
    case UnderMouseFlag:
      if (testAnyFlag(EnableCursorChangeFlag))
        setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
      if (testAnyFlag(HighlightOnMouseHoverFlag))
        update();
      emit underMouseChanged(on);
      break;
    case MousePressFlag:
    case TappedFlag:
      if (testAnyFlag(HighlightOnPressFlag))
        update();
      // Two flags lead here, for mouse and finger, so the signal carries the combined state rather
      // than the value of this one bit.
      emit pressedChanged(isPressed());
      break;
    case HighlightOnMouseHoverFlag:
      // A change of the setting shows at once only if the mouse is over the widget now.
      if (isUnderMouse())
        update();
      break;
    case HighlightOnPressFlag:
      if (isPressed())
        update();
      break;
    case EnableCursorChangeFlag:
      // Switching the setting on while the mouse is already inside shows the hand at once;
      // switching it off brings the arrow back.
      setCursor(on && isUnderMouse() ? Qt::PointingHandCursor : Qt::ArrowCursor);
      break;
    default:
      break;
  }
}

bool ClickableWidgetBase::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
      setFlag(UnderMouseFlag, true);
      break;
    case QEvent::HoverLeave:
      setFlag(UnderMouseFlag, false);
      break;
    case QEvent::HoverMove:
      m_hoverPos = clickable_widget_base_impl::roundedPoint(static_cast<QHoverEvent*>(event)->position());
      // While a button is held, moves can arrive from outside the widget, so the position decides
      // and not the mere event. Repeated values end in setFlag() without effect.
      setFlag(UnderMouseFlag, rect().contains(m_hoverPos));
      break;
    case QEvent::ContextMenu:
      // A context menu asked for outside the item (a key press while the item has the focus,
      // say) is swallowed here rather than opened at a far place.
      if (!rect().contains(static_cast<QContextMenuEvent*>(event)->pos())) {
        event->accept();
        return true;
      }
      break;
    case QEvent::Gesture:
      event->accept();
      gestureEvent(static_cast<QGestureEvent*>(event));
      // The gesture handlers have dealt with the event, and QWidget does not see it.
      return true;
    default:
      break;
  }
  return QWidget::event(event);
}

void ClickableWidgetBase::mousePressEvent(QMouseEvent* event) {
  if (event->source() == Qt::MouseEventSynthesizedByQt || !(event->buttons() & Qt::LeftButton))
    return;
  m_pressPos = clickable_widget_base_impl::roundedPoint(event->position());
  setFlag(MousePressFlag, true);
}

// A release counts only if the press began on this widget. The pressed state ends before clicked()
// is emitted, so a receiver finds the widget already released.
void ClickableWidgetBase::mouseReleaseEvent(QMouseEvent* event) {
  if (event->source() == Qt::MouseEventSynthesizedByQt || event->button() != Qt::LeftButton ||
      !testAnyFlag(MousePressFlag))
    return;
  setFlag(MousePressFlag, false);
  // The mouse must be released on the very pixel it was pressed on: pressed at (10, 7) and
  // released at (11, 7) is no click.
  if (clickable_widget_base_impl::roundedPoint(event->position()) == m_pressPos)
    emit clicked(m_pressPos);
}

// Qt sends the second press of a double click here instead of to mousePressEvent(). MousePressFlag
// stays off, so the second release emits no further clicked().
void ClickableWidgetBase::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->source() != Qt::MouseEventSynthesizedByQt)
    emit doubleClicked(clickable_widget_base_impl::roundedPoint(event->position()));
}

// QWidget would ignore the move and pass it to the parent; accepting it keeps it here.
void ClickableWidgetBase::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void ClickableWidgetBase::gestureEvent(QGestureEvent* event) {
  if (auto* holdGesture = static_cast<QTapAndHoldGesture*>(event->gesture(Qt::TapAndHoldGesture))) {
    if (testAnyFlag(TapAndHolGestureEnabledFlag)) {
      event->accept(holdGesture);
      handleTapAndHoldGesture(holdGesture);
    } else {
      // Ignored so that a parent may take the hold instead. It is still noted, so that lifting the
      // finger afterwards does not count as a click.
      event->ignore(holdGesture);
      if (holdGesture->state() == Qt::GestureStarted)
        setFlag(TapAndHoldGestureOccuredFlag, true);
    }
  }
  if (auto* tapGesture = static_cast<QTapGesture*>(event->gesture(Qt::TapGesture))) {
    event->accept(tapGesture);
    handleTapGesture(tapGesture);
  }
}

void ClickableWidgetBase::handleTapAndHoldGesture(QTapAndHoldGesture* gesture) {
  const QPoint globalPos = clickable_widget_base_impl::roundedPoint(gesture->hotSpot());
  const QPoint localPos = mapFromGlobal(globalPos);
  gesture->setGestureCancelPolicy(QGesture::CancelAllInContext);
  // The signal goes out once, when the hold begins; later states and holds outside the widget end
  // here.
  if (!rect().contains(localPos) || gesture->state() != Qt::GestureStarted)
    return;
  setFlag(TapAndHoldGestureOccuredFlag, true);
  if (testAnyFlag(SendContextMenuEventOnTapAndHoldGestureFlag)) {
    // Posted rather than sent, so the menu opens after this handler has returned and after
    // tapAndHold() was emitted. The event queue takes ownership of the event.
    QCoreApplication::postEvent(this, new QContextMenuEvent(QContextMenuEvent::Other, localPos, globalPos));
  }
  emit tapAndHold(localPos);
}

void ClickableWidgetBase::handleTapGesture(QTapGesture* gesture) {
  // Both this and m_tapStartPos are screen positions; the click position is mapped to the widget
  // when it is emitted.
  const QPoint hotSpot = clickable_widget_base_impl::roundedPoint(gesture->hotSpot());
  const QPoint offset = hotSpot - m_tapStartPos;
  // The limit itself is outside: an offset of 3 pixels on each axis is still near, one of 4 on
  // either axis is not.
  const bool isNear = qAbs(offset.x()) < clickable_widget_base_impl::kTapSlop &&
                      qAbs(offset.y()) < clickable_widget_base_impl::kTapSlop;
  switch (gesture->state()) {
    case Qt::GestureStarted:
      m_tapStartPos = hotSpot;
      setFlag(TappedFlag, true);
      // Each new tap forgets an earlier hold, which would otherwise suppress its click.
      setFlag(TapAndHoldGestureOccuredFlag, false);
      break;
    case Qt::GestureFinished:
      // The flag is off if the finger had moved too far away, so the tap ends without a click.
      if (!testAnyFlag(TappedFlag))
        return;
      setFlag(TappedFlag, false);
      // A held tap is no click.
      if (!testAnyFlag(TapAndHoldGestureOccuredFlag) && isNear)
        emit clicked(mapFromGlobal(m_tapStartPos));
      break;
    case Qt::GestureCanceled:
      setFlag(TappedFlag, false);
      break;
    default:
      // The pressed look follows the finger away from the start and back.
      setFlag(TappedFlag, isNear);
      break;
  }
}

// Starts fully transparent and adds the same faint layer once for hover and once for press, so a
// pressed widget under the mouse stands out more. The layer is white on a dark palette and black
// on a light one.
QColor ClickableWidgetBase::highlightColor() const {
  QColor color(0, 0, 0, 0);
  const QColor overlay = MPalette::instance(this)->isDark() ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
  if (testAnyFlag(UnderMouseFlag) && testAnyFlag(HighlightOnMouseHoverFlag))
    color = ColorUtil::combineColors(color, overlay);
  if (isPressed() && testAnyFlag(HighlightOnPressFlag))
    color = ColorUtil::combineColors(color, overlay);
  return color;
}

void ClickableWidgetBase::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  const QColor color = highlightColor();
  // A clear highlight, as every item shows while neither hovered nor pressed, would blend to
  // nothing: a history paints many such items on each page.
  if (!color.isValid() || color.alpha() == 0)
    return;
  QPainter painter(this);
  painter.fillRect(rect(), color);
}

#include "view_util/moc_ClickableWidgetBase.cpp"
