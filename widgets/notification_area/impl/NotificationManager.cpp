#include "widgets/notification_area/NotificationManager.h"

#include <QCoreApplication>

#include "widgets/notification_area/impl/NotificationManagerImpl.h"

NotificationManager::NotificationManager()
    : m_impl(new notification_area_impl::NotificationManagerImpl), m_quitWatcher(std::make_unique<QObject>()) {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    QObject::connect(application, &QCoreApplication::aboutToQuit, m_quitWatcher.get(),
                     [impl = m_impl] { impl->shutDown(); });
  }
}

NotificationManager::~NotificationManager() {
  // The process-wide instance dies after the application object, when widgets and timers can no
  // longer be deleted safely; the quit has already ended its pop-ups, and the rest goes with the
  // process. The quit watcher is a bare object, safe to delete at any time.
  if (!QCoreApplication::instance()) return;
  delete m_impl;
}

NotificationManager* NotificationManager::global() {
  static NotificationManager instance;
  return &instance;
}

bool NotificationManager::isOverfull() const { return m_impl->isOverfull(); }

void NotificationManager::putNotification(QWidget* widget, qint64 displayMillis, int corner) {
  m_impl->putNotification(widget, displayMillis, corner);
}

void NotificationManager::fadeNotification(QWidget* widget) { m_impl->fadeNotification(widget); }

void NotificationManager::deleteAllNotifications() { m_impl->deleteAllNotifications(); }
