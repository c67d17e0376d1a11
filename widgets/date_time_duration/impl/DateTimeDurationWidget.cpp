/*
 * Joins a date, a time and a duration input, each with a label, and passes on a change of any of
 * them as changed(). The values live in the inputs, and the getters and setters here only reach
 * through to them. On each resize the widget tries three rows, then two, then one, and stops at
 * the first arrangement that fits its height. The height it asks for is the largest one measured
 * so far, not that of the current arrangement.
 */
#include "widgets/date_time_duration/DateTimeDurationWidget.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>

#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "widgets/date_time_duration/DateInputWidget.h"
#include "widgets/date_time_duration/DurationInputWidget.h"
#include "widgets/date_time_duration/TimeInputWidget.h"
#include "widgets/date_time_duration/impl/DateTimeDurationTexts.h"
#include "widgets/mlabel/MLabel.h"

namespace {

QString withColon(const QString& text) { return text + QStringLiteral(":"); }

}  // namespace

DateTimeDurationWidget::DateTimeDurationWidget(QWidget* parent)
    : QWidget(parent),
      m_dateInput(new DateInputWidget(this)),
      m_timeInput(TimeInputWidget::createInstance(this)),
      m_durationInput(new DurationInputWidget(this)),
      m_dateLabel(new MLabel(withColon(date_time_duration_impl::msgDate()), this)),
      m_timeLabel(new MLabel(withColon(date_time_duration_impl::msgTime()), this)),
      m_durationLabel(new MLabel(withColon(date_time_duration_impl::msgDuration()), this)) {
  for (QWidget* input : {static_cast<QWidget*>(m_dateInput), static_cast<QWidget*>(m_timeInput),
                         static_cast<QWidget*>(m_durationInput)}) {
    // A default QSizePolicy is Fixed both ways, so the inputs keep their hinted size and do not
    // stretch with the window.
    input->setSizePolicy(QSizePolicy());
  }
  // layoutHeight() below needs a layout to ask, so the first arrangement is built here.
  relayout1();
  // findChildren() searches the whole tree, so the labels inside the inputs, such as the colons,
  // grow as well. The fonts must change before the height is measured, or the hint would be too
  // small for the larger text.
  for (MLabel* label : findChildren<MLabel*>()) FontUtil::stepFontSize(3, label);
  for (QLineEdit* lineEdit : findChildren<QLineEdit*>()) FontUtil::stepFontSize(3, lineEdit);
  m_maxHeightHint = layoutHeight();

  connect(m_dateInput, &DateInputWidget::changed, this, &DateTimeDurationWidget::changed);
  connect(m_timeInput, &TimeInputWidget::changed, this, &DateTimeDurationWidget::changed);
  connect(m_durationInput, &DurationInputWidget::changed, this, &DateTimeDurationWidget::changed);
}

DateTimeDurationWidget::~DateTimeDurationWidget() = default;

QDateTime DateTimeDurationWidget::dateAndTime() const {
  // The current moment only provides a local date-time to fill in; its date and its time are both
  // replaced.
  QDateTime dateTime = QDateTime::currentDateTime();
  dateTime.setDate(m_dateInput->date());
  dateTime.setTime(m_timeInput->time());
  return dateTime;
}

QTime DateTimeDurationWidget::duration() const { return m_durationInput->time(); }

void DateTimeDurationWidget::setDateAndTime(const QDateTime& dateTime) {
  // The comparison goes down to the milliseconds, so a time that differs only there is still
  // passed on.
  if (dateAndTime() == dateTime) return;
  // Each input emits changed() for its own part, so a listener can see the new date together with
  // the old time.
  m_dateInput->setDate(dateTime.date());
  m_timeInput->setTime(dateTime.time());
}

void DateTimeDurationWidget::setDuration(const QTime& duration) {
  if (m_durationInput->time() == duration) return;
  m_durationInput->setTime(duration);
}

// With the height of the current arrangement instead, a switch to one row would lower the hint to
// that row, and a parent following the hint would have no reason to give the height back.
QSize DateTimeDurationWidget::sizeHint() const { return QSize(QWidget::sizeHint().width(), m_maxHeightHint); }

void DateTimeDurationWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Each resize starts again from three rows, so a widget that has grown returns to them. If the
  // arrangements need 120, 80 and 36, a height of 90 ends with two rows. A height of 30 ends with
  // one row, which is kept although it does not fit either, as there is nothing smaller to try.
  relayout1();
  updateMaxHeightHint(layoutHeight());
  if (height() >= layoutHeight()) return;
  relayout2();
  updateMaxHeightHint(layoutHeight());
  if (height() >= layoutHeight()) return;
  relayout3();
  updateMaxHeightHint(layoutHeight());
}

void DateTimeDurationWidget::relayout1() {
  // A widget takes a new layout only when it has none. Deleting the old one frees its items and
  // nested layouts but not the labels and inputs, which are children of this widget. On the first
  // call layout() is null and the delete does nothing.
  delete layout();
  const DpiInfo dpiInfo(this);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(dpiInfo.dipToLogicalY(6));
  grid->setHorizontalSpacing(dpiInfo.dipToLogicalX(12));
  // Label and input share a grid row, so the labels end at one right edge and the inputs start at
  // one left edge.
  const std::pair<MLabel*, QWidget*> rows[] = {
      {m_dateLabel, m_dateInput}, {m_timeLabel, m_timeInput}, {m_durationLabel, m_durationInput}};
  int row = 0;
  for (const auto& [label, input] : rows) {
    grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(input, row, 1);
    ++row;
  }
}

void DateTimeDurationWidget::relayout2() {
  delete layout();
  const DpiInfo dpiInfo(this);
  const int gap = dpiInfo.dipToLogicalX(8);
  // The wider gap parts one label and input pair from the next; the narrower one ties a label to
  // its input.
  const int apart = dpiInfo.dipToLogicalX(18);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(dpiInfo.dipToLogicalX(8));
  auto* first = new QHBoxLayout;
  first->setContentsMargins(0, 0, 0, 0);
  first->setSpacing(0);
  first->addWidget(m_dateLabel);
  first->addSpacing(gap);
  first->addWidget(m_dateInput);
  first->addSpacing(apart);
  first->addWidget(m_timeLabel);
  first->addSpacing(gap);
  first->addWidget(m_timeInput);
  rows->addLayout(first);
  auto* second = new QHBoxLayout;
  second->setContentsMargins(0, 0, 0, 0);
  second->setSpacing(0);
  // The stretches on both sides centre the duration below the date and time.
  second->addStretch();
  second->addWidget(m_durationLabel);
  second->addSpacing(gap);
  second->addWidget(m_durationInput);
  second->addStretch();
  rows->addLayout(second);
}

void DateTimeDurationWidget::relayout3() {
  delete layout();
  const DpiInfo dpiInfo(this);
  const int gap = dpiInfo.dipToLogicalX(8);
  const int apart = dpiInfo.dipToLogicalX(18);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(m_dateLabel);
  row->addSpacing(gap);
  row->addWidget(m_dateInput);
  row->addSpacing(apart);
  row->addWidget(m_timeLabel);
  row->addSpacing(gap);
  row->addWidget(m_timeInput);
  row->addSpacing(apart);
  row->addWidget(m_durationLabel);
  row->addSpacing(gap);
  row->addWidget(m_durationInput);
}

void DateTimeDurationWidget::updateMaxHeightHint(int height) {
  // The hint only grows. updateGeometry() makes a parent layout ask for the hint again and may
  // lead to another resize, so returning early here keeps an unchanged height from starting a new
  // round.
  if (height <= m_maxHeightHint) return;
  m_maxHeightHint = height;
  updateGeometry();
}

// Needs a layout in place, so one of the relayout methods must have run before.
int DateTimeDurationWidget::layoutHeight() const { return layout()->totalSizeHint().height(); }

#include "widgets/date_time_duration/moc_DateTimeDurationWidget.cpp"
