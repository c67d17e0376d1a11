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
  const TextMessage message = Util::textMessage(needs);
  ViewContext* viewContext = needs->viewContext();
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, [viewContext, message] {
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserInRoomMenuPane(message.userId(), message.roomId());
  });
  connect(clickWatcher, &MouseClickWatcher::rightButtonClicked, this, [viewContext, message] {
    if (MenuMaker* menuMaker = viewContext->menuMaker())
      menuMaker->popupUserInRoomContextMenu(message.userId(), message.roomId());
  });
  setCursor(Qt::PointingHandCursor);
}

GestureHandler* TextMessageUserPictureWidget::gestureHandler() const {
  // Each message of a history has a picture, which is seldom touched: its handler is made when
  // first asked for.
  if (!m_gestureHandler) m_gestureHandler = new GestureHandler(const_cast<TextMessageUserPictureWidget*>(this));
  return m_gestureHandler;
}

// --- Gestures ---

GestureHandler::GestureHandler(QWidget* widget) : QObject(widget), m_widget(widget) {}

bool GestureHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget) return false;
  if (event->type() == QEvent::Gesture) {
    gestureEvent(static_cast<QGestureEvent*>(event));
    return true;
  }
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
  gesture->setGestureCancelPolicy(QGesture::CancelAllInContext);
  if (!m_widget->rect().contains(pos)) return false;
  if (gesture->state() == Qt::GestureStarted) {
    m_tapAndHoldSeen = true;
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
      m_tapAndHoldSeen = false;
      m_tapStartPos = pos;
      return m_widget->rect().contains(pos);
    case Qt::GestureFinished:
      if (!m_tapAndHoldSeen && pos == m_tapStartPos) emit tap(pos);
      return true;
    default:
      return true;
  }
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_CreatorLabelAndPicture.cpp"
