/*
 * Filters the viewport's mouse events and turns their points into item indexes and text positions.
 * A press clears the selection and stores its mapped position; moves with the left button held
 * select from there to the mouse; a release at the very same position counts as a click and goes
 * to the message widget. When a drag leaves the viewport, the move handler stores how far out the
 * mouse is, and a timer scrolls by the vertical distance and extends the selection. The selection
 * itself lives in the pane's SelectionEngine, which must exist before a press arrives.
 */
#include "views/text_message_pane/impl/MouseEventsHandler.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "core/time/GreenTimer.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_widget/TextMessageWidget.h"

namespace text_message_pane_impl {

namespace mouse_events_handler {

// Half away from zero, as the mapping of mouse positions wants.
QPoint roundedPoint(const QPointF& point) {
  // lround takes -0.5 to -1, where a cast to int would give 0 and place a point just outside the
  // viewport inside it.
  return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

// Covers mouse events that Qt itself makes from touch input. The handlers ignore them, so the
// filter lets them through to the viewport.
bool isSynthesized(const QMouseEvent* event) { return event->source() == Qt::MouseEventSynthesizedByQt; }

}  // namespace mouse_events_handler

MouseEventsHandler::MouseEventsHandler(TextMessageStackView* stackView)
    : QObject(stackView), m_stackView(stackView), m_autoScrollTimer(new GreenTimer(this)) {
  m_autoScrollTimer->setInterval(50);
  stackView->viewport()->installEventFilter(this);
  connect(m_autoScrollTimer, &GreenTimer::timeout, this, &MouseEventsHandler::autoScroll);
}

MouseEventsHandler::~MouseEventsHandler() {
  if (QWidget::mouseGrabber() == m_stackView->viewport()) m_stackView->viewport()->releaseMouse();
}

// The accepted flag carries the handler's answer: it is set before each call, a handler clears it
// with ignore(), and the result decides whether the event is consumed or goes on to the viewport.
bool MouseEventsHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_stackView->viewport()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      event->accept();
      mousePressEvent(static_cast<QMouseEvent*>(event));
      return event->isAccepted();
    case QEvent::MouseMove:
      event->accept();
      mouseMoveEvent(static_cast<QMouseEvent*>(event));
      return event->isAccepted();
    case QEvent::MouseButtonRelease:
      event->accept();
      mouseReleaseEvent(static_cast<QMouseEvent*>(event));
      return event->isAccepted();
    // Double-click events pass through here as well: clicks are counted on releases, so the stored
    // press position stays that of the last handled press.
    default:
      return false;
  }
}

// Returns false and leaves *out untouched when no item, or no widget, is under the point. An item
// that is not a message still maps, with text position 0.
bool MouseEventsHandler::mapMousePosition(const QPoint& viewportPoint, MappedPosition* out) const {
  const int index = m_stackView->itemIndexAtViewportCoord(viewportPoint);
  if (index == -1) return false;
  QWidget* widget = m_stackView->itemAt(index)->widget();
  if (!widget) {
    qCritical() << "Item widget is Null";
    return false;
  }
  const QPoint widgetPoint = widget->mapFrom(m_stackView->viewport(), viewportPoint);
  auto* message = dynamic_cast<TextMessageWidget*>(widget);
  *out = MappedPosition(index, viewportPoint + m_stackView->offset(), widgetPoint,
                        message ? message->textPositionAt(widgetPoint, Qt::FuzzyHit) : 0);
  return true;
}

// Accepts the two ends in either order, so dragging upwards works. A press at item 5, position 10,
// dragged to item 3, position 4, selects from item 3, position 4, to item 5, position 10.
void MouseEventsHandler::setSelection(const MappedPosition& a, const MappedPosition& b) {
  const MappedPosition& start = b.isBefore(a) ? b : a;
  const MappedPosition& end = b.isBefore(a) ? a : b;
  SelectionEngine* selection = m_stackView->textMessagePaneImpl()->selectionEngine();
  // The range overload needs two different items; within one item the ends become a start and a
  // length, which is 0 when they coincide and so selects nothing.
  if (start.itemIndex == end.itemIndex)
    selection->setSelection(start.itemIndex, start.textPosition, end.textPosition - start.textPosition);
  else
    selection->setSelection(start.itemIndex, start.textPosition, end.itemIndex, end.textPosition);
}

void MouseEventsHandler::mousePressEvent(QMouseEvent* event) {
  if (mouse_events_handler::isSynthesized(event)) {
    event->ignore();
    return;
  }
  // Other buttons return with the event still accepted, so the viewport does not see them.
  if (event->button() != Qt::LeftButton) return;
  m_stackView->textMessagePaneImpl()->selectionEngine()->clearSelection();
  // Reset first, so that a press beside the items leaves an invalid position, and the moves and
  // release that follow neither select nor click.
  m_pressPosition = MappedPosition();
  MappedPosition mapped;
  if (mapMousePosition(mouse_events_handler::roundedPoint(event->position()), &mapped)) m_pressPosition = mapped;
}

void MouseEventsHandler::selectTo(const QPoint& viewportPoint) {
  MappedPosition mapped;
  if (mapMousePosition(viewportPoint, &mapped)) setSelection(m_pressPosition, mapped);
}

void MouseEventsHandler::mouseMoveEvent(QMouseEvent* event) {
  if (mouse_events_handler::isSynthesized(event)) {
    event->ignore();
    return;
  }
  if (!event->buttons().testFlag(Qt::LeftButton)) return;
  // With the mouse grabbed, moves and the release keep coming to the viewport after the pointer
  // leaves it.
  grabMouse();
  if (!m_pressPosition.isValid()) return;
  const QPoint point = mouse_events_handler::roundedPoint(event->position());
  m_lastMousePos = point;
  const QWidget* viewport = m_stackView->viewport();
  if (viewport->rect().contains(point)) {
    m_autoScrollTimer->stop();
    selectTo(point);
    return;
  }
  const int width = viewport->width();
  const int height = viewport->height();
  // The distance outside the viewport, negative to the left or above and capped at 1000. With a
  // height of 300, y = 340 gives 40, y = -30 gives -30 and y = 2000 gives 1000.
  m_dx = point.x() < 0 ? std::max(point.x(), -1000) : point.x() > width ? std::min(point.x() - width, 1000) : 0;
  m_dy = point.y() < 0 ? std::max(point.y(), -1000) : point.y() > height ? std::min(point.y() - height, 1000) : 0;
  // Reached on the exact right or bottom edge: with a width of 400, x = 400 is outside the rect,
  // which ends at 399, yet its distance is 0.
  if (m_dx == 0 && m_dy == 0) {
    m_autoScrollTimer->stop();
    return;
  }
  if (!m_autoScrollTimer->isActive()) m_autoScrollTimer->start();
}

void MouseEventsHandler::autoScroll() {
  if (m_dx == 0 && m_dy == 0) return;
  if (m_dy < 0 && m_stackView->verticalOffset() == 0) return;
  if (m_dy > 0 && m_stackView->verticalOffset() == m_stackView->maxVerticalOffset()) return;
  // The distance is also the step, so the view scrolls faster the further out the mouse is. With
  // only a sideways distance the step is 0 and just the selection is updated.
  m_stackView->scrollContentsBy(m_dy);
  if (!m_pressPosition.isValid()) return;
  const QWidget* viewport = m_stackView->viewport();
  // Pulls the mouse back to the nearest viewport pixel, because no item can be found outside.
  // After the scroll the same pixel lies over new content, so the selection grows without a mouse
  // move.
  const QPoint clamped(std::clamp(m_lastMousePos.x(), 0, viewport->width() - 1),
                       std::clamp(m_lastMousePos.y(), 0, viewport->height() - 1));
  selectTo(clamped);
}

void MouseEventsHandler::mouseReleaseEvent(QMouseEvent* event) {
  if (mouse_events_handler::isSynthesized(event)) {
    event->ignore();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  releaseMouse();
  m_autoScrollTimer->stop();
  if (!m_pressPosition.isValid()) return;
  MappedPosition released;
  if (!mapMousePosition(mouse_events_handler::roundedPoint(event->position()), &released)) return;
  // The comparison includes the content offset and the text position, so a drag, or a scroll
  // between press and release, is not a click.
  if (released != m_pressPosition) return;
  const bool quick = m_clickTimer.isValid() && m_clickTimer.elapsed() < QApplication::doubleClickInterval();
  // Quick clicks on one spot count 1, 2, 3 and then start again at 1; a slow click or another
  // position also starts at 1.
  if ((m_clickCount == 1 || m_clickCount == 2) && m_lastClickPosition == m_pressPosition && quick) {
    ++m_clickCount;
  } else {
    m_clickCount = 1;
    m_lastClickPosition = m_pressPosition;
  }
  click();
  m_clickTimer.restart();
}

void MouseEventsHandler::click() {
  // Items may have been removed since the click was stored, so its index is checked against the
  // present count.
  if (!m_lastClickPosition.isValid() || m_lastClickPosition.itemIndex >= m_stackView->itemCount()) return;
  auto* widget = dynamic_cast<TextMessageWidget*>(m_stackView->itemAt(m_lastClickPosition.itemIndex)->widget());
  if (!widget) return;
  const QPoint& pos = m_lastClickPosition.itemWidgetPos;
  switch (m_clickCount) {
    case 1:
      widget->onSingleClick(pos);
      break;
    case 2:
      widget->onDoubleClick(pos);
      break;
    case 3:
      widget->onTripleClick(pos);
      break;
    default:
      break;
  }
}

void MouseEventsHandler::grabMouse() {
  QWidget* viewport = m_stackView->viewport();
  if (QWidget::mouseGrabber() != viewport) viewport->grabMouse();
}

void MouseEventsHandler::releaseMouse() {
  QWidget* viewport = m_stackView->viewport();
  if (QWidget::mouseGrabber() == viewport) viewport->releaseMouse();
}

// Null when no item is at the point, and also when the item there has no widget.
QWidget* MouseEventsHandler::itemWidgetAtPos(const QPoint& viewportPoint) const {
  const int index = m_stackView->itemIndexAtViewportCoord(viewportPoint);
  return index == -1 ? nullptr : m_stackView->itemAt(index)->widget();
}

}  // namespace text_message_pane_impl

#include "views/text_message_pane/impl/moc_MouseEventsHandler.cpp"
