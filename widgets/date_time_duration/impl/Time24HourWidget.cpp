/*
 * Shows the stored time in an hours and a minutes spin box, with no conversion between the two. A
 * step or setTime() changes a spin box, whose slot builds the new time and passes it to
 * changeTime() in the base class.
 */
#include "widgets/date_time_duration/impl/Time24HourWidget.h"

#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"
#include "widgets/date_time_duration/impl/TimeInputLayout.h"
#include "widgets/mlabel/MLabel.h"

namespace date_time_duration_impl {

Time24HourWidget::Time24HourWidget(QWidget* parent)
    : TimeInputWidget(parent),
      m_hoursSpinBox(new TimeNotationSpinBox(this)),
      m_colonLabel(new MLabel(QStringLiteral(":"), this)),
      m_minutesSpinBox(new TimeNotationSpinBox(this)),
      m_notationLabel(new MLabel(QStringLiteral("h:m"), this)) {
  setUpHoursAndMinutes(m_hoursSpinBox, 0, 23, m_minutesSpinBox);
  // Set before the slots are connected, so the starting time is shown without emitting changed().
  m_hoursSpinBox->setValue(m_time.hour());
  m_minutesSpinBox->setValue(m_time.minute());
  m_notationLabel->setTextContrastLevel(2);
  layOutTimeParts(this, {m_hoursSpinBox, m_colonLabel, m_minutesSpinBox, m_notationLabel});

  connect(m_hoursSpinBox, &MSpinBox::valueChanged, this, &Time24HourWidget::onHoursChanged);
  connect(m_minutesSpinBox, &MSpinBox::valueChanged, this, &Time24HourWidget::onMinutesChanged);
}

Time24HourWidget::~Time24HourWidget() = default;

void Time24HourWidget::setTime(const QTime& time) {
  m_hoursSpinBox->setValue(time.hour());
  m_minutesSpinBox->setValue(time.minute());
  // From 9:15:20 to 18:45:50, the slots give 18:15:20 and 18:45:20, and only this call brings in
  // the 50 seconds.
  keepSecondsOf(time);
}

void Time24HourWidget::onHoursChanged(int hours) {
  // Only the hour is replaced; minutes, seconds and milliseconds come from the stored time.
  changeTime(QTime(hours, m_time.minute(), m_time.second(), m_time.msec()));
}

void Time24HourWidget::onMinutesChanged(int minutes) {
  changeTime(QTime(m_time.hour(), minutes, m_time.second(), m_time.msec()));
}

}  // namespace date_time_duration_impl
