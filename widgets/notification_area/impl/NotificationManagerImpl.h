#pragma once
// The four corner stacks of the notification area and the rules shared by them: the cap on the
// number of pop-ups and the default corner.
#include <QRect>
#include <Qt>

#include "widgets/notification_area/impl/NotificationStack.h"

class QWidget;

namespace notification_area_impl {

class NotificationManagerImpl {
 public:
  NotificationManagerImpl();
  // Deletes every pop-up first.
  ~NotificationManagerImpl();
  NotificationManagerImpl(const NotificationManagerImpl&) = delete;
  NotificationManagerImpl& operator=(const NotificationManagerImpl&) = delete;

  bool isOverfull() const;
  void putNotification(QWidget* widget, qint64 displayMillis, int corner);
  void fadeNotification(QWidget* widget);
  void deleteAllNotifications();
  int notificationWidgetCount() const;
  bool isCornerDefined(int corner) const;

  // From the primary screen: top right under a bar along the top edge, bottom left beside a bar
  // along the left edge, else bottom right.
  static Qt::Corner defaultCorner();
  static Qt::Corner defaultCorner(const QRect& screenGeometry, const QRect& availableGeometry);

  NotificationStack* stack(Qt::Corner corner);
  // Deletes every pop-up and stops the timers, for the end of the application.
  void shutDown();

 private:
  // In corner order: Qt::TopLeftCorner, TopRightCorner, BottomLeftCorner, BottomRightCorner.
  NotificationStack m_topLeftStack{Qt::TopLeftCorner};
  NotificationStack m_topRightStack{Qt::TopRightCorner};
  NotificationStack m_bottomLeftStack{Qt::BottomLeftCorner};
  NotificationStack m_bottomRightStack{Qt::BottomRightCorner};
};

}  // namespace notification_area_impl
