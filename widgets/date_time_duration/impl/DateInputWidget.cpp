/*
 * Edits a date through day, month and year spin boxes and keeps the result in m_date. Stepping by
 * the user and setDate() both act through the spin boxes' valueChanged signals: each slot rebuilds
 * m_date from its own new part and the two stored ones, then emits changed(). Month and year
 * changes first fit the day to the new month, so a 31 is not carried into a shorter one.
 */
#include "widgets/date_time_duration/DateInputWidget.h"

#include <QBoxLayout>
#include <QTimer>

#include <algorithm>

#include "look/DpiInfo.h"
#include "widgets/date_time_duration/impl/DateTimeSpinBoxes.h"

DateInputWidget::DateInputWidget(QWidget* parent)
    : QWidget(parent),
      m_date(QDate::currentDate()),
      m_daySpinBox(new MSpinBox(this)),
      m_monthSpinBox(new date_time_duration_impl::MonthSpinBox(this)),
      m_yearSpinBox(new MSpinBox(this)) {
  m_daySpinBox->setObjectName(QStringLiteral("day"));
  m_monthSpinBox->setObjectName(QStringLiteral("month"));
  m_yearSpinBox->setObjectName(QStringLiteral("year"));
  for (MSpinBox* spinBox : {m_daySpinBox, static_cast<MSpinBox*>(m_monthSpinBox), m_yearSpinBox}) {
    date_time_duration_impl::setUpInputSpinBox(spinBox);
  }
  // The day's upper end depends on the month, so it is set before the day itself.
  m_daySpinBox->setRange(1, m_date.daysInMonth());
  m_daySpinBox->setValue(m_date.day());
  m_monthSpinBox->setValue(m_date.month());
  m_yearSpinBox->setRange(1970, 2100);
  m_yearSpinBox->setValue(m_date.year());

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(6));
  for (MSpinBox* spinBox : {m_daySpinBox, static_cast<MSpinBox*>(m_monthSpinBox), m_yearSpinBox}) {
    layout->addWidget(spinBox, 0, Qt::AlignVCenter);
  }

  // Connected after the first values are in, so construction runs none of the slots.
  connect(m_daySpinBox, &MSpinBox::valueChanged, this, &DateInputWidget::onDayChanged);
  connect(m_monthSpinBox, &MSpinBox::valueChanged, this, &DateInputWidget::onMonthChanged);
  connect(m_yearSpinBox, &MSpinBox::valueChanged, this, &DateInputWidget::onYearChanged);

  // Once the widget has found its place in a window.
  QTimer::singleShot(0, this, [this] { m_daySpinBox->setFocus(Qt::OtherFocusReason); });
}

DateInputWidget::~DateInputWidget() = default;

void DateInputWidget::setDate(const QDate& date) {
  // Year first, then month: the day's range is right for the new month when the day is set.
  m_yearSpinBox->setValue(date.year());
  // Each part that differs emits changed() by itself, so listeners see dates in between: going
  // from 15 March 2020 to 20 May 2021 passes 15 March 2021 and 15 May 2021.
  m_monthSpinBox->setValue(date.month());
  m_daySpinBox->setValue(date.day());
}

void DateInputWidget::onDayChanged(int day) {
  m_date = QDate(m_date.year(), m_date.month(), day);
  emit changed();
}

void DateInputWidget::onMonthChanged(int month) {
  // 31 January 2023 stepped to February: the day drops to 28, m_date is 28 January for a moment,
  // then 28 February.
  const int day = fitDayToMonth(m_date.year(), month);
  m_date = QDate(m_date.year(), month, day);
  emit changed();
}

void DateInputWidget::onYearChanged(int year) {
  // Only 29 February is affected by a change of year: from 2024 to 2025 it becomes 28 February.
  const int day = fitDayToMonth(year, m_date.month());
  m_date = QDate(year, m_date.month(), day);
  emit changed();
}

int DateInputWidget::fitDayToMonth(int year, int month) {
  // A clamped day passes through onDayChanged() before the caller sets the whole date.
  const int days = QDate(year, month, 1).daysInMonth();
  m_daySpinBox->setMinimum(1);
  m_daySpinBox->setMaximum(days);
  m_daySpinBox->setValue(std::max(1, std::min(days, m_daySpinBox->value())));
  return m_daySpinBox->value();
}

#include "widgets/date_time_duration/moc_DateInputWidget.cpp"
