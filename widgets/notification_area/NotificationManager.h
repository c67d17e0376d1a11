#pragma once
// The area where pop-up notifications appear: one stack per corner of the primary screen. It
// takes ownership of each pop-up (a top-level widget the caller built), places it against the
// previous one of its corner, lets it stay for its display time, fades it out and deletes it;
// the pop-ups behind one that went slide into its place. At most 8 pop-ups are shown at a time.
#include <QtGlobal>

#include <memory>

class QObject;
class QWidget;

namespace notification_area_impl {
class NotificationManagerImpl;
}

class NotificationManager {
 public:
  NotificationManager();
  ~NotificationManager();
  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;

  // Made on first use.
  static NotificationManager* global();

  // Asked before a pop-up is built: true with 8 or more pop-ups in all corners.
  bool isOverfull() const;
  // Takes the widget over. Corner 0 to 3 is a Qt::Corner; any other value means the default corner.
  // The largest qint64 as display time keeps the pop-up until it is closed or faded. When the
  // area is full the widget is deleted later and never shown.
  void putNotification(QWidget* widget, qint64 displayMillis, int corner);
  // Starts the fade now; a widget that is not in the area is ignored.
  void fadeNotification(QWidget* widget);
  // At once, without a fade.
  void deleteAllNotifications();

  // The stacks and their timers, for tests that drive time.
  notification_area_impl::NotificationManagerImpl* impl() const { return m_impl; }

 private:
  notification_area_impl::NotificationManagerImpl* m_impl;
  // Ends the pop-ups when the application quits, while widgets can still be deleted.
  std::unique_ptr<QObject> m_quitWatcher;
};
