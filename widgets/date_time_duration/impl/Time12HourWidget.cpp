/*
 * Maps the 24-hour m_time to hours from 1 to 12, minutes and AM/PM, and back. Each spin box has a
 * slot that builds a whole 24-hour time from its new part and the stored rest and hands it to
 * changeTime(). An hour from the hours spin box means nothing without the meridiem, so its
 * conversion reads that spin box at that moment.
 */
#include "widgets/date_time_duration/impl/Time12HourWidget.h"

#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"
#include "widgets/date_time_duration/impl/TimeInputLayout.h"
#include "widgets/mlabel/MLabel.h"

namespace date_time_duration_impl {

Time12HourWidget::Time12HourWidget(QWidget* parent)
    : TimeInputWidget(parent),
      m_hoursSpinBox(new TimeNotationSpinBox(this)),
      m_colonLabel(new MLabel(QStringLiteral(":"), this)),
      m_minutesSpinBox(new TimeNotationSpinBox(this)),
      m_meridiemSpinBox(new MeridiemSpinBox(this)) {
  setUpHoursAndMinutes(m_hoursSpinBox, 1, 12, m_minutesSpinBox);
  m_meridiemSpinBox->setObjectName(QStringLiteral("meridiem"));
  m_meridiemSpinBox->setValue(m_time.hour() < 12 ? MeridiemSpinBox::AM : MeridiemSpinBox::PM);
  m_hoursSpinBox->setValue(convert24HourTo12HourFormat(m_time.hour()));
  m_minutesSpinBox->setValue(m_time.minute());
  layOutTimeParts(this, {m_hoursSpinBox, m_colonLabel, m_minutesSpinBox, m_meridiemSpinBox});

  connect(m_hoursSpinBox, &MSpinBox::valueChanged, this, &Time12HourWidget::onHoursChanged);
  connect(m_minutesSpinBox, &MSpinBox::valueChanged, this, &Time12HourWidget::onMinutesChanged);
  connect(m_meridiemSpinBox, &MSpinBox::valueChanged, this, &Time12HourWidget::onMeridiemChanged);
}

Time12HourWidget::~Time12HourWidget() = default;

void Time12HourWidget::setTime(const QTime& time) {
  // The meridiem goes first because the hours slot converts by it. From 9:00 to 14:30, PM gives
  // 21:00, hours 2 gives 14:00 and minutes 30 gives 14:30, with changed() emitted each time.
  m_meridiemSpinBox->setValue(time.hour() < 12 ? MeridiemSpinBox::AM : MeridiemSpinBox::PM);
  m_hoursSpinBox->setValue(convert24HourTo12HourFormat(time.hour()));
  m_minutesSpinBox->setValue(time.minute());
  // The slots carried the old seconds along, so the new ones are taken over last.
  keepSecondsOf(time);
}

int Time12HourWidget::convert24HourTo12HourFormat(int hour) const {
  if (hour == 0 || hour == 12) return 12;
  if (hour > 12) return hour - 12;
  return hour;
}

int Time12HourWidget::convert12HourTo24HourFormat(int hour) const {
  if (m_meridiemSpinBox->value() == MeridiemSpinBox::AM) return hour == 12 ? 0 : hour;
  return hour == 12 ? 12 : hour + 12;
}

void Time12HourWidget::onHoursChanged(int hours) {
  // Stepping from 11 to 12 with AM showing gives 0:00, not noon, as the meridiem stays put.
  changeTime(QTime(convert12HourTo24HourFormat(hours), m_time.minute(), m_time.second(), m_time.msec()));
}

void Time12HourWidget::onMinutesChanged(int minutes) {
  // The stored hour is already in 24-hour form and needs no conversion.
  changeTime(QTime(m_time.hour(), minutes, m_time.second(), m_time.msec()));
}

void Time12HourWidget::onMeridiemChanged() {
  // The shown hour stays and moves to the other half of the day: 9:40 becomes 21:40, and 0:15,
  // shown as 12:15 AM, becomes 12:15.
  changeTime(QTime(convert12HourTo24HourFormat(m_hoursSpinBox->value()), m_time.minute(), m_time.second(),
                   m_time.msec()));
}

}  // namespace date_time_duration_impl
