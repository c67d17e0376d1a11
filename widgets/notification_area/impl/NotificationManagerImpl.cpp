/*
 * Routes a new pop-up to the stack of its corner while holding the total over the four stacks to
 * the limit. Fades and deletions go to all four stacks, since the corner a pop-up went to is not
 * recorded here.
 */
#include "widgets/notification_area/impl/NotificationManagerImpl.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace notification_area_impl {

namespace {

constexpr int kMaxNotificationCount = 8;

}  // namespace

NotificationManagerImpl::NotificationManagerImpl() = default;

NotificationManagerImpl::~NotificationManagerImpl() { deleteAllNotifications(); }

bool NotificationManagerImpl::isOverfull() const { return notificationWidgetCount() >= kMaxNotificationCount; }

void NotificationManagerImpl::putNotification(QWidget* widget, qint64 displayMillis, int corner) {
  if (!widget) {
    qCritical() << "widget == nullptr";
    return;
  }
  // The count covers handlers, so a pop-up whose widget has just gone still fills a place until
  // its stack's next tick removes the handler.
  if (notificationWidgetCount() >= kMaxNotificationCount) {
    // A refused widget is taken over as well; the deferred deletion keeps the caller's pointer
    // usable until control returns to the event loop.
    widget->deleteLater();
    return;
  }
  // A pop-up never takes the focus from the user's window.
  widget->setAttribute(Qt::WA_ShowWithoutActivating);
  const Qt::Corner chosen = isCornerDefined(corner) ? Qt::Corner(corner) : defaultCorner();
  stack(chosen)->push(widget, displayMillis);
}

void NotificationManagerImpl::fadeNotification(QWidget* widget) {
  for (NotificationStack* stack : {&m_topLeftStack, &m_topRightStack, &m_bottomLeftStack, &m_bottomRightStack}) {
    stack->fadeNotificationIfAny(widget);
  }
}

void NotificationManagerImpl::deleteAllNotifications() {
  for (NotificationStack* stack : {&m_topLeftStack, &m_topRightStack, &m_bottomLeftStack, &m_bottomRightStack}) {
    stack->deleteAllNotifications();
  }
}

int NotificationManagerImpl::notificationWidgetCount() const {
  return m_topLeftStack.notificationWidgetCount() + m_topRightStack.notificationWidgetCount() +
         m_bottomLeftStack.notificationWidgetCount() + m_bottomRightStack.notificationWidgetCount();
}

bool NotificationManagerImpl::isCornerDefined(int corner) const {
  // Qt::Corner runs from 0 to 3, so values such as -1 or 4 fail here and are not cast to the enum.
  return corner >= Qt::TopLeftCorner && corner <= Qt::BottomRightCorner;
}

Qt::Corner NotificationManagerImpl::defaultCorner() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return Qt::BottomRightCorner;
  return defaultCorner(screen->geometry(), screen->availableGeometry());
}

Qt::Corner NotificationManagerImpl::defaultCorner(const QRect& screenGeometry, const QRect& availableGeometry) {
  // With the screen's top at 0 and the available area starting at 24, the answer is top right.
  // This test comes first, so bars along both the top and the left edge also give top right.
  if (availableGeometry.top() > screenGeometry.top()) return Qt::TopRightCorner;
  if (availableGeometry.left() > screenGeometry.left()) return Qt::BottomLeftCorner;
  return Qt::BottomRightCorner;
}

NotificationStack* NotificationManagerImpl::stack(Qt::Corner corner) {
  switch (corner) {
    case Qt::TopLeftCorner:
      return &m_topLeftStack;
    case Qt::TopRightCorner:
      return &m_topRightStack;
    case Qt::BottomLeftCorner:
      return &m_bottomLeftStack;
    case Qt::BottomRightCorner:
      break;
  }
  return &m_bottomRightStack;
}

void NotificationManagerImpl::shutDown() {
  deleteAllNotifications();
  for (NotificationStack* stack : {&m_topLeftStack, &m_topRightStack, &m_bottomLeftStack, &m_bottomRightStack}) {
    // Deleting the pop-ups leaves a running timer to stop itself at its next tick, and after the
    // quit that tick may not come.
    stack->serviceTimer()->stop();
  }
}

}  // namespace notification_area_impl
