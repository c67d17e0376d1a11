#pragma once
#include "widgets/date_time_duration/TimeInputWidget.h"

class MLabel;

namespace date_time_duration_impl {

class MeridiemSpinBox;
class TimeNotationSpinBox;

// Hours 1 to 12, minutes and AM/PM: 12 AM is 0:00, 12 PM is noon.
class Time12HourWidget : public TimeInputWidget {
 public:
  explicit Time12HourWidget(QWidget* parent = nullptr);
  ~Time12HourWidget() override;

  void setTime(const QTime& time) override;

  // 0 and 12 give 12, 13 to 23 lose 12.
  int convert24HourTo12HourFormat(int hour) const;
  // By the meridiem spin box: 12 AM gives 0, 12 PM stays 12, other PM hours gain 12.
  int convert12HourTo24HourFormat(int hour) const;

 private:
  void onHoursChanged(int hours);
  void onMinutesChanged(int minutes);
  void onMeridiemChanged();

  TimeNotationSpinBox* m_hoursSpinBox;
  MLabel* m_colonLabel;
  TimeNotationSpinBox* m_minutesSpinBox;
  MeridiemSpinBox* m_meridiemSpinBox;
};

}  // namespace date_time_duration_impl
