#pragma once
// One pop-up on screen: owns the widget, counts its display time from the push, and fades it
// out step by step once that time is up (or when asked), then deletes it.
#include <QObject>
#include <QRect>

#include "core/time/Timeout.h"

class QWidget;

namespace notification_area_impl {

class NotificationHandler : public QObject {
 public:
  NotificationHandler(QWidget* widget, qint64 displayMillis);
  ~NotificationHandler() override;

  // Null once the widget is gone (deleted by anybody, or after the fade).
  QWidget* widget() const { return m_widget; }
  bool isFading() const { return m_fading; }

  // One fade step: the opacity drops by 0.06; at 0 the widget is deleted later and forgotten.
  void service();
  // The null rectangle once the widget is gone.
  QRect frameGeometry() const;
  void fadeIfMyNotificationWidget(QWidget* widget);
  void translateGeometry(int dx, int dy);

 private:
  void onNotificationWidgetdestroyed(QObject* object);

  bool m_fading = false;
  QWidget* m_widget;
  // Qt keeps a window's opacity in 8 bits and truncates, so read back it would lose a step of
  // the fade; the pop-up is pushed at full opacity.
  double m_opacity = 1.0;
  Timeout m_displayTimeout;
};

}  // namespace notification_area_impl
