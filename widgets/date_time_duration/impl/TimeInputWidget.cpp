/*
 * Holds the time that both notations share and chooses between them by the system locale.
 * Subclasses store a new time through changeTime(), so storing and emitting changed() stay
 * together.
 */
#include "widgets/date_time_duration/TimeInputWidget.h"

#include <QLocale>

#include "widgets/date_time_duration/impl/Time12HourWidget.h"
#include "widgets/date_time_duration/impl/Time24HourWidget.h"

TimeInputWidget::TimeInputWidget(QWidget* parent) : QWidget(parent), m_time(QTime::currentTime()) {}

TimeInputWidget::~TimeInputWidget() = default;

TimeInputWidget* TimeInputWidget::createInstance(QWidget* parent) {
  if (isSystemClockUse12HourFormat()) return new date_time_duration_impl::Time12HourWidget(parent);
  return new date_time_duration_impl::Time24HourWidget(parent);
}

bool TimeInputWidget::isSystemClockUse12HourFormat() {
  // In Qt's format strings "AP" or "ap" marks the AM/PM part, so either case counts.
  return QLocale::system().dateTimeFormat(QLocale::LongFormat).contains(QLatin1String("AP"), Qt::CaseInsensitive);
}

void TimeInputWidget::changeTime(const QTime& time) {
  m_time = time;
  emit changed();
}

void TimeInputWidget::keepSecondsOf(const QTime& time) {
  // An invalid time has no seconds to keep; taking its -1 would make the stored time invalid.
  if (!time.isValid()) return;
  // Hour and minute come from the stored time, so the spin boxes must be set before this is
  // called.
  const QTime kept(m_time.hour(), m_time.minute(), time.second(), time.msec());
  if (kept != m_time) changeTime(kept);
}

#include "widgets/date_time_duration/moc_TimeInputWidget.cpp"
