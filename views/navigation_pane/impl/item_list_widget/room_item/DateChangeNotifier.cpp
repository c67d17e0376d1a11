#include "views/navigation_pane/impl/item_list_widget/room_item/DateChangeNotifier.h"

#include <QCoreApplication>
#include <QDateTime>

#include "core/time/GreenTimer.h"
#include "core/time/UtcClock.h"

namespace navigation_pane_impl {

DateChangeNotifier* DateChangeNotifier::instance() {
  QCoreApplication* application = QCoreApplication::instance();
  if (auto* found = application->findChild<DateChangeNotifier*>(QString(), Qt::FindDirectChildrenOnly)) return found;
  auto* notifier = new DateChangeNotifier(application);
  notifier->onService();
  return notifier;
}

DateChangeNotifier::DateChangeNotifier(QObject* parent) : QObject(parent) {
  m_timer = new GreenTimer(this);
  m_timer->setSingleShot(true);
  connect(m_timer, &GreenTimer::timeout, this, &DateChangeNotifier::onService);
  m_dateCheckTimer = new GreenTimer(this);
  m_dateCheckTimer->setInterval(DateCheckIntervalMillis);
  connect(m_dateCheckTimer, &GreenTimer::timeout, this, &DateChangeNotifier::onDateCheck);
  m_dateCheckTimer->start();
}

qint64 DateChangeNotifier::millisToNextLocalMidnight(qint64 utcMillis) {
  const QDateTime now = QDateTime::fromMSecsSinceEpoch(utcMillis);
  const QDateTime nextMidnight(now.date().addDays(1), QTime(0, 0));
  return now.msecsTo(nextMidnight);
}

void DateChangeNotifier::onService() {
  emit dateChanged();
  const qint64 now = UtcClock::nowMillis();
  m_announcedDate = QDateTime::fromMSecsSinceEpoch(now).date();
  m_timer->start(millisToNextLocalMidnight(now));
}

void DateChangeNotifier::onDateCheck() {
  if (QDateTime::fromMSecsSinceEpoch(UtcClock::nowMillis()).date() != m_announcedDate) onService();
}

}  // namespace navigation_pane_impl

#include "views/navigation_pane/impl/item_list_widget/room_item/moc_DateChangeNotifier.cpp"
