/*
 * Declares the 24-hour form of the time input, whose two spin boxes each report to a private
 * method that updates the time held by the base class.
 */
#pragma once
#include "widgets/date_time_duration/TimeInputWidget.h"

class MLabel;

namespace date_time_duration_impl {

class TimeNotationSpinBox;

// Hours 0 to 23 and minutes, followed by "h:m".
class Time24HourWidget : public TimeInputWidget {
 public:
  explicit Time24HourWidget(QWidget* parent = nullptr);
  ~Time24HourWidget() override;

  void setTime(const QTime& time) override;

 private:
  void onHoursChanged(int hours);
  void onMinutesChanged(int minutes);

  // Created as children of this widget, so Qt deletes them with it.
  TimeNotationSpinBox* m_hoursSpinBox;
  MLabel* m_colonLabel;
  TimeNotationSpinBox* m_minutesSpinBox;
  MLabel* m_notationLabel;
};

}  // namespace date_time_duration_impl
