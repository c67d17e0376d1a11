/*
 * Ties one pop-up to a handler: service(), called repeatedly, starts the fade once the display
 * time is out and lowers the opacity step by step, while the destroyed signal clears the pointer
 * if the widget is deleted elsewhere.
 */
#include "widgets/notification_area/impl/NotificationHandler.h"

#include <QWidget>

#include "widgets/widget_util/WidgetUtil.h"

namespace notification_area_impl {

namespace {

constexpr double kOpacityStep = 0.06;

}  // namespace

NotificationHandler::NotificationHandler(QWidget* widget, qint64 displayMillis)
    : m_widget(widget), m_displayTimeout(displayMillis, 0) {
  connect(widget, &QObject::destroyed, this, &NotificationHandler::onNotificationWidgetdestroyed);
}

NotificationHandler::~NotificationHandler() {
  if (!m_widget) return;
  QWidget* widget = m_widget;
  m_widget = nullptr;
  // Cut before the deletion, so that the signal does not call back into a handler being torn down.
  disconnect(widget, &QObject::destroyed, this, nullptr);
  delete widget;
}

void NotificationHandler::service() {
  if (!m_widget) return;
  if (m_displayTimeout.timeIsOut()) m_fading = true;
  if (!m_fading) return;
  // From 1.0 the sixteenth step leaves about 0.04 and the seventeenth goes below 0, which ends the
  // fade.
  m_opacity -= kOpacityStep;
  if (m_opacity > 0) {
    m_widget->setWindowOpacity(m_opacity);
    return;
  }
  m_opacity = 0;
  m_widget->setWindowOpacity(0);
  m_widget->deleteLater();
  // Forgotten at once, so the destructor cannot delete the widget a second time while the deferred
  // deletion is pending.
  m_widget = nullptr;
}

QRect NotificationHandler::frameGeometry() const { return m_widget ? m_widget->frameGeometry() : QRect(); }

void NotificationHandler::fadeIfMyNotificationWidget(QWidget* widget) {
  if (widget && widget == m_widget) m_fading = true;
}

void NotificationHandler::translateGeometry(int dx, int dy) {
  if (m_widget) WidgetUtil::translateGeometry(m_widget, dx, dy);
}

void NotificationHandler::onNotificationWidgetdestroyed(QObject* object) {
  if (object == m_widget) m_widget = nullptr;
}

}  // namespace notification_area_impl
