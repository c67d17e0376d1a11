#pragma once
// The pop-ups of one corner of the primary screen, oldest (nearest the corner) first. A 20 ms
// timer, running while the stack holds pop-ups, fades them and lets them slide towards the
// corner when room opens.
#include <QList>
#include <QObject>
#include <QRect>
#include <Qt>

class QTimer;
class QWidget;

namespace notification_area_impl {

class NotificationHandler;

class NotificationStack : public QObject {
 public:
  explicit NotificationStack(Qt::Corner corner);
  // Leaves the handlers alone: the owner deletes them first.
  ~NotificationStack() override;

  Qt::Corner corner() const { return m_corner; }
  // Shows the widget against the newest pop-up of the stack (or in the corner) and starts the
  // timer; the display time counts from now.
  void push(QWidget* widget, qint64 displayMillis);
  void fadeNotificationIfAny(QWidget* widget);
  // Every pop-up at once; the timer stops at its next tick.
  void deleteAllNotifications();
  // Handlers whose widget is gone count until the next tick removes them.
  int notificationWidgetCount() const { return int(m_handlers.size()); }

  // The primary screen's, read anew each time.
  QRect availableGeometry() const;
  // The area left beyond the newest pop-up that still has its widget.
  QRect availableGeometryForNextFrame() const;
  bool isLeftAlignment() const;
  bool isTopAlignment() const;

  // One tick: removes handlers whose widget is gone, fades, and slides the pop-ups.
  void service();

  QTimer* serviceTimer() const { return m_serviceTimer; }
  const QList<NotificationHandler*>& handlers() const { return m_handlers; }

 private:
  void slideTowardsCorner();

  Qt::Corner m_corner;
  QTimer* m_serviceTimer;
  QList<NotificationHandler*> m_handlers;
};

}  // namespace notification_area_impl
