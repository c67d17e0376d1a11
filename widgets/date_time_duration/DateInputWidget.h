#pragma once
// Day, month (by name, in the system's language) and year as three spin boxes that wrap around.
// The day follows the month's length: 31 January becomes 28 or 29 February when the month
// changes. Years run from 1970 to 2100. The day takes the keyboard focus on the first turn of
// the event loop after construction.
#include <QDate>
#include <QWidget>

class MSpinBox;

namespace date_time_duration_impl {
class MonthSpinBox;
}

class DateInputWidget : public QWidget {
  Q_OBJECT

 public:
  explicit DateInputWidget(QWidget* parent = nullptr);
  ~DateInputWidget() override;

  QDate date() const { return m_date; }
  // Out-of-range parts are clamped by the spin boxes (an invalid date gives 1 January 1970).
  void setDate(const QDate& date);

 signals:
  // On every change of the date, by the user or the program; a change that clamps the day
  // announces itself more than once.
  void changed();

 private slots:
  void onDayChanged(int day);
  void onMonthChanged(int month);
  void onYearChanged(int year);

 private:
  // Gives the day spin box the range of the month and clamps its value into it.
  int fitDayToMonth(int year, int month);

  QDate m_date;
  MSpinBox* m_daySpinBox;
  date_time_duration_impl::MonthSpinBox* m_monthSpinBox;
  MSpinBox* m_yearSpinBox;
};
