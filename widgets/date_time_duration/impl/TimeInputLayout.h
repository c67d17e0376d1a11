#pragma once
#include <QList>

class QWidget;

namespace date_time_duration_impl {

class TimeNotationSpinBox;

// Hours `minHours` to `maxHours` and minutes 0 to 59, set up as every input's spin boxes are.
void setUpHoursAndMinutes(TimeNotationSpinBox* hours, int minHours, int maxHours, TimeNotationSpinBox* minutes);

// The parts side by side, vertically centred, 4 dip apart.
void layOutTimeParts(QWidget* input, const QList<QWidget*>& parts);

}  // namespace date_time_duration_impl
