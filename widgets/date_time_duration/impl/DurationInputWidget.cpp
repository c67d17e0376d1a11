/*
 * Keeps a duration in m_time and shows it in hours and minutes spin boxes. The slots copy each
 * spin box change into m_time and reset its seconds; setTime() then puts the wanted seconds back.
 * m_time itself may hold 0:00, and only time() turns that into 0:01.
 */
#include "widgets/date_time_duration/DurationInputWidget.h"

#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"
#include "widgets/date_time_duration/impl/TimeInputLayout.h"
#include "widgets/mlabel/MLabel.h"

DurationInputWidget::DurationInputWidget(QWidget* parent) : QWidget(parent), m_time(0, 30) {
  auto* hours = new date_time_duration_impl::TimeNotationSpinBox(this);
  auto* colon = new MLabel(QStringLiteral(":"), this);
  auto* minutes = new date_time_duration_impl::TimeNotationSpinBox(this);
  auto* notation = new MLabel(QStringLiteral("h:m"), this);
  // The ranges come before the values, so 0:30 is set within its final limits.
  date_time_duration_impl::setUpHoursAndMinutes(hours, 0, 10, minutes);
  hours->setValue(m_time.hour());
  minutes->setValue(m_time.minute());
  notation->setTextContrastLevel(2);
  date_time_duration_impl::layOutTimeParts(this, {hours, colon, minutes, notation});
  m_hoursSpinBox = hours;
  m_minutesSpinBox = minutes;

  connect(m_hoursSpinBox, &MSpinBox::valueChanged, this, &DurationInputWidget::onHoursChanged);
  connect(m_minutesSpinBox, &MSpinBox::valueChanged, this, &DurationInputWidget::onMinutesChanged);
}

DurationInputWidget::~DurationInputWidget() = default;

void DurationInputWidget::setTime(const QTime& time) {
  m_hoursSpinBox->setValue(time.hour());
  m_minutesSpinBox->setValue(time.minute());
  // Clamped hours differ from the time asked for without being a change of their own: only the
  // seconds are taken over.
  if (!time.isValid()) return;
  // setTime() with 12:20:05 from 0:30 leaves the hours at 10, the slots make m_time 10:20:00, and
  // this gives 10:20:05.
  const QTime kept(m_time.hour(), m_time.minute(), time.second(), time.msec());
  if (kept == m_time) return;
  m_time = kept;
  emit changed();
}

QTime DurationInputWidget::time() const {
  // Only exactly zero is replaced: 0:00:30 is returned unchanged.
  if (m_time == QTime(0, 0)) return QTime(0, 1);
  return m_time;
}

void DurationInputWidget::onHoursChanged(int hours) {
  // Seconds do not survive a step: 1:20:45 with the hours moved to 2 becomes 2:20:00.
  m_time = QTime(hours, m_time.minute(), 0, 0);
  emit changed();
}

void DurationInputWidget::onMinutesChanged(int minutes) {
  m_time = QTime(m_time.hour(), minutes, 0, 0);
  emit changed();
}

#include "widgets/date_time_duration/moc_DurationInputWidget.cpp"
