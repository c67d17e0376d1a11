/*
 * Gives the time and duration inputs a common set-up for their spin boxes and a common row layout.
 */
#include "widgets/date_time_duration/impl/TimeInputLayout.h"

#include <QBoxLayout>

#include "look/DpiInfo.h"
#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"

namespace date_time_duration_impl {

void setUpHoursAndMinutes(TimeNotationSpinBox* hours, int minHours, int maxHours, TimeNotationSpinBox* minutes) {
  hours->setObjectName(QStringLiteral("hours"));
  minutes->setObjectName(QStringLiteral("minutes"));
  for (TimeNotationSpinBox* spinBox : {hours, minutes}) setUpInputSpinBox(spinBox);
  // Callers set their values after this, so that these limits already apply.
  hours->setRange(minHours, maxHours);
  minutes->setRange(0, 59);
}

void layOutTimeParts(QWidget* input, const QList<QWidget*>& parts) {
  // The layout installs itself on `input`, which must not have one yet.
  auto* layout = new QHBoxLayout(input);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(input).dipToLogicalX(4));
  for (QWidget* part : parts) layout->addWidget(part, 0, Qt::AlignVCenter);
}

}  // namespace date_time_duration_impl
