#pragma once
// The spin boxes of the date and time inputs: two-digit numbers, AM/PM and month names.
#include <QMap>
#include <QString>

#include "widgets/mspin_box/MSpinBox.h"

namespace date_time_duration_impl {

// The base spin box shows its first value before a subclass can answer textFromValue(); this
// shows the spin box's value again in the subclass's words.
void showOwnText(MSpinBox* spinBox);

// The kit's spin box set up as every input here uses it: arrows above and below, typing allowed,
// stepping past an end wraps around.
void setUpInputSpinBox(MSpinBox* spinBox);

// "07" for 7: hours and minutes always show two digits.
class TimeNotationSpinBox : public MSpinBox {
 public:
  explicit TimeNotationSpinBox(QWidget* parent = nullptr);
  ~TimeNotationSpinBox() override;

  QString textFromValue(int value) const override;
};

// 1 is "AM", 2 is "PM".
class MeridiemSpinBox : public MSpinBox {
 public:
  enum Meridiem { AM = 1, PM = 2 };

  explicit MeridiemSpinBox(QWidget* parent = nullptr);
  ~MeridiemSpinBox() override;

  QString textFromValue(int value) const override;
};

// Months 1 to 12 by their short stand-alone names in the system's language, in a larger font.
class MonthSpinBox : public MSpinBox {
 public:
  explicit MonthSpinBox(QWidget* parent = nullptr);
  ~MonthSpinBox() override;

  QString textFromValue(int value) const override;

 private:
  QMap<int, QString> m_monthNames;
};

}  // namespace date_time_duration_impl
