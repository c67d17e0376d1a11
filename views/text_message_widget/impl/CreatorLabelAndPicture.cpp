/*
 * Lets the author's picture answer mouse and touch alike: both ways end in the same two lambdas,
 * one for the menu pane and one for the context menu. GestureHandler is an event filter that
 * receives the gestures its widget has grabbed, passes them to the handle() overloads and holds
 * back the mouse events Qt derives from the same touch. The overloads share m_tapAndHoldSeen, so
 * that a long press does not end as a tap too.
 */
#include "views/text_message_widget/impl/CreatorLabelAndPicture.h"

#include "look/DpiInfo.h"
#include "view_util/MenuMaker.h"
#include "view_util/ViewContext.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGesture>
#include <QMouseEvent>

namespace text_message_widget_impl {

TextMessageUserPictureWidget::TextMessageUserPictureWidget(TextMessageWidgetNeeds* needs, qint64 userId,
                                                           QWidget* parent)
    : StaticUserPictureWidget(userId, needs->viewContext(), parent), m_needs(needs) {
  resize(Util::userPictureSize(DpiInfo(this), false));
  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setAnimationEnabled(true);
  // The lambdas below capture this message by value, so a later click opens the menu for its user
  // and room without going back to the needs object.
  const TextMessage message = Util::textMessage(needs);
  ViewContext* viewContext = needs->viewContext();
  const auto openMenuPane = [viewContext, message] {
    // Asked for at each click; when there is no menu maker, the click does nothing.
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserInRoomMenuPane(message.userId(), message.roomId());
  };
  const auto openContextMenu = [viewContext, message] {
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserInRoomContextMenu(message.userId(), message.roomId());
  };
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, openMenuPane);
  connect(clickWatcher, &MouseClickWatcher::rightButtonClicked, this, openContextMenu);
  // After the click watcher, so that the handler takes the touch before it: the watcher would
  // otherwise count a tap twice, as a gesture and as the mouse click Qt makes of it.
  m_gestureHandler = installGestureHandler(this);
  // The picture has no context menu of its own: a tap-and-hold opens the author's, as a right click.
  m_gestureHandler->setSendContextMenuEventOnTapAndHold(false);
  connect(m_gestureHandler, &GestureHandler::tap, this, openMenuPane);
  connect(m_gestureHandler, &GestureHandler::tapAndHold, this, openContextMenu);
  setCursor(Qt::PointingHandCursor);
}

// --- Gestures ---

GestureHandler::GestureHandler(QWidget* widget) : QObject(widget), m_widget(widget) {}

// The handler is the widget's child and goes with it. Qt runs the filter installed last first, so
// call this after installing the others.
GestureHandler* installGestureHandler(QWidget* widget) {
  auto* handler = new GestureHandler(widget);
  widget->installEventFilter(handler);
  widget->grabGesture(Qt::TapGesture);
  widget->grabGesture(Qt::TapAndHoldGesture);
  return handler;
}

bool GestureHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget) return false;
  if (event->type() == QEvent::Gesture) {
    // Swallowing the event does not settle the gestures in it; gestureEvent() accepts or ignores
    // each one.
    gestureEvent(static_cast<QGestureEvent*>(event));
    return true;
  }
  // Returning true stops the event. Events from a real mouse pass, so ordinary clicks still reach
  // the click watcher.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // A tap must not count as a click as well.
      return static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventSynthesizedByQt;
    default:
      return false;
  }
}

void GestureHandler::gestureEvent(QGestureEvent* event) {
  // Tap-and-hold goes first: if one event carries both gestures, the flag is set before the tap is
  // judged.
  if (QGesture* gesture = event->gesture(Qt::TapAndHoldGesture)) {
    if (handle(static_cast<QTapAndHoldGesture*>(gesture)))
      event->accept(gesture);
    else
      event->ignore(gesture);
  }
  if (QGesture* gesture = event->gesture(Qt::TapGesture)) {
    if (handle(static_cast<QTapGesture*>(gesture)))
      event->accept(gesture);
    else
      event->ignore(gesture);
  }
}

bool GestureHandler::handle(QTapAndHoldGesture* gesture) {
  const QPoint global = gesture->hotSpot().toPoint();
  const QPoint pos = m_widget->mapFromGlobal(global);
  // Once this gesture is accepted, Qt cancels the others active in the same context.
  gesture->setGestureCancelPolicy(QGesture::CancelAllInContext);
  if (!m_widget->rect().contains(pos)) return false;
  // The signal goes out on the started state only; later states are accepted without a second one.
  if (gesture->state() == Qt::GestureStarted) {
    m_tapAndHoldSeen = true;
    // Posted, so the menu event arrives after this gesture has been dealt with; the event queue
    // owns the object.
    if (m_sendContextMenuEvent)
      QCoreApplication::postEvent(m_widget,
                                  new QContextMenuEvent(QContextMenuEvent::Other, pos, global, Qt::NoModifier));
    emit tapAndHold(pos);
  }
  return true;
}

bool GestureHandler::handle(QTapGesture* gesture) {
  const QPoint pos = m_widget->mapFromGlobal(gesture->hotSpot().toPoint());
  switch (gesture->state()) {
    case Qt::GestureStarted:
      // Cleared at each new tap, or one long press would block the taps after it.
      m_tapAndHoldSeen = false;
      m_tapStartPos = pos;
      return m_widget->rect().contains(pos);
    case Qt::GestureFinished:
      // The position must be exactly the starting one: a tap begun at (5, 5) and finished at (6,
      // 5) emits nothing, yet is still accepted.
      if (!m_tapAndHoldSeen && pos == m_tapStartPos) emit tap(pos);
      return true;
    default:
      return true;
  }
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_CreatorLabelAndPicture.cpp"
