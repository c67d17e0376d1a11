/*
 * Builds the schedule as a grid with one column per date of the period and one box per meeting in
 * each column. Model signals add, drop or refresh columns and boxes, and those that affect size
 * invalidate the layout. In the layout pass the grid asks the columns for their hints, shares out
 * the parent's width and reports the final widths to the model; each column then places its boxes
 * by start time and indents those that overlap. Boxes and grid lines use the same vertical scale,
 * on which local midnight lies one hour length below the top.
 */
#include "views/meetings_view/impl/ScheduleLayoutWidgets.h"

#include <QDebug>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/meetings_view/impl/MeetingWidget.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"

namespace meetings_view_impl {

namespace {
constexpr int kScheduleHours = 26;
constexpr int kColumnMarginInDip = 8;
constexpr int kIndentStepInDip = 10;
constexpr double kHourMillis = 3600000.0;

int hourLengthOf(const QWidget* widget, const MeetingsViewModel* model) {
  return DpiInfo(widget).dipToLogicalY(model->timeLineHourPixelLengthInDip());
}

// Inclusive on both ends, so boxes that merely touch (one ends a pixel above the other) do not meet.
bool verticallyOverlap(const QRect& a, const QRect& b) {
  if (a.isNull() || b.isNull()) return false;
  return a.top() <= b.bottom() && a.bottom() >= b.top();
}
// The column holds what the model lists under its date: the local dates of the meeting. (The
// item's own day test looks at the UTC day, which misses meetings near midnight away from UTC.)
bool touchesLocalDate(const MeetingsViewModelItem& item, const QDate& date) {
  return !item.isNull() && item.intersects(date, date);
}
}  // namespace

// ---- ScheduleDateColumn ----

ScheduleDateColumn::ScheduleDateColumn(MeetingsViewModel* model, const QDate& date, QWidget* parent)
    : ScheduleBaseWidget(parent), m_model(model), m_date(date) {
  connect(model, &MeetingsViewModel::meetingsRefreshed, this, [this] { onMeetingsRefreshed(); });
  connect(model, &MeetingsViewModel::meetingCreated, this,
          [this](const MeetingsViewModelItem& item) { onMeetingCreated(item); });
  connect(model, &MeetingsViewModel::meetingUpdated, this,
          [this](const MeetingsViewModelItem& item, const MeetingsViewModelItem& oldItem) {
            onMeetingUpdated(item, oldItem);
          });
  connect(model, &MeetingsViewModel::meetingDeleted, this,
          [this](const MeetingsViewModelItem& item) { onMeetingDeleted(item); });
  connect(model, &MeetingsViewModel::activatedMeetingChanged, this,
          [this](qint64 newId, qint64 previousId) { onActivatedMeetingChanged(newId, previousId); });
  initMeetings();
}

// Makes the model forget the width of this date. The model has to outlive its columns for this
// call.
ScheduleDateColumn::~ScheduleDateColumn() { m_model->setDateColumnPixelWidthInDip(m_date, -1); }

void ScheduleDateColumn::initMeetings() {
  // The widgets take the display order of the model's list, which the indent levels and the insert
  // positions rely on. Binding the loop to a member of the returned list keeps that temporary
  // alive until the loop ends.
  for (const MeetingsViewModelItem& item : m_model->meetingsForDate(m_date).items) {
    m_meetingWidgets.append(createMeetingWidget(item.meetingId));
  }
}

MeetingWidget* ScheduleDateColumn::createMeetingWidget(qint64 meetingId) {
  auto* widget = new MeetingWidget(m_model, meetingId, m_date, this);
  // An explicitly hidden child stays hidden when the column is shown, so a box appears only after
  // doLayout() has given it a place.
  widget->hide();
  return widget;
}

void ScheduleDateColumn::clearMeetings() {
  // Deletion waits for the event loop, so a widget whose own handler led here is still alive when
  // control returns to it.
  for (MeetingWidget* widget : std::as_const(m_meetingWidgets)) widget->deleteLater();
  m_meetingWidgets.clear();
}

qsizetype ScheduleDateColumn::indexOfMeeting(qint64 meetingId) const {
  for (qsizetype i = 0; i < m_meetingWidgets.size(); ++i) {
    if (m_meetingWidgets.at(i)->meetingId() == meetingId) return i;
  }
  return -1;
}

// Gives one rectangle per widget, under the same index, with only top and height filled in;
// doLayout() adds the horizontal part.
void ScheduleDateColumn::layoutVertically(QList<QRect>* rects) const {
  rects->clear();
  const DpiInfo dpi(this);
  const int hourInDip = m_model->timeLineHourPixelLengthInDip();
  const int columnHeight = dpi.dipToLogicalY(kScheduleHours * hourInDip);
  for (const MeetingWidget* widget : m_meetingWidgets) {
    const MeetingsViewModelItem item(m_model->meetingMessage(widget->meetingId()));
    if (item.isNull()) {
      // Keeps the indexes of rectangles and widgets aligned when the message is missing or is no
      // usable meeting.
      rects->append(QRect());
      continue;
    }
    const QDateTime start = item.startDateTime();
    double hours = start.time().msecsSinceStartOfDay() / kHourMillis;
    // Counts hours from midnight of this column's date. For a start at 22:00 on the day before,
    // daysTo() is -1 and 22 becomes -2.
    if (start.date() != m_date) hours += 24.0 * m_date.daysTo(start.date());
    // The added hour leaves room above midnight. At 60 pixels per hour, 09:30 lands at 10.5 * 60 =
    // 630 and the column is 26 * 60 = 1560 high.
    const int top = int(std::floor(dpi.dipToLogicalY((hours + 1) * hourInDip)));
    const int t = std::max(top, 0);
    // Takes off the part above the column. A start at 22:00 the day before gives top -60, so a
    // hint of 180 shrinks to 120, which ends at the line for 01:00.
    int h = widget->sizeHint().height() + std::min(top, 0);
    h = std::min(h, columnHeight - t);
    // The minimum height wins over both cuts, so the box may now reach past the bottom and is
    // moved up instead. A start at 23:30 gives 1470 and leaves 90; with a minimum of 100 the box
    // goes to 1460.
    h = std::max(h, widget->minimumSizeHint().height());
    const int y = t + h <= columnHeight ? t : columnHeight - h;
    // The width is 0 for now, so it is the height that tells this rectangle from the null one of a
    // missing meeting.
    rects->append(QRect(0, y, 0, h));
  }
}

// A box goes one level deeper than the deepest earlier box it overlaps. With A from 9 to 12, B
// from 10 to 11 and C from 11:30 to 12:30, A gets 0, B gets 1, and C, which meets only A, gets 1
// again. Levels of earlier widgets are read back, so the loop must run in ascending order.
void ScheduleDateColumn::updateIndentLevels(const QList<QRect>& rects, int* maxIndentLevel) const {
  int maxLevel = 0;
  for (qsizetype i = 0; i < m_meetingWidgets.size() && i < rects.size(); ++i) {
    int level = 0;
    for (qsizetype j = 0; j < i; ++j) {
      if (verticallyOverlap(rects.at(i), rects.at(j))) level = std::max(level, m_meetingWidgets.at(j)->indentLevel() + 1);
    }
    m_meetingWidgets.at(i)->setIndentLevel(level);
    maxLevel = std::max(maxLevel, level);
  }
  if (maxIndentLevel) *maxIndentLevel = maxLevel;
}

QSize ScheduleDateColumn::calculateSizeHint() const {
  QList<QRect> rects;
  layoutVertically(&rects);
  int maxLevel = 0;
  // Levels are worked out here because the hint is needed before any layout. This const method
  // thereby writes to the widgets. A deepest level of 2 asks for 100 + 2 * 10 = 120 dip.
  updateIndentLevels(rects, &maxLevel);
  return DpiInfo(this).dipToLogical(QSize(m_model->dateColumnPixelMinWidthInDip() + kIndentStepInDip * maxLevel,
                                          m_model->idealScheduleSizeInDip().height()));
}

void ScheduleDateColumn::doLayout() {
  QList<QRect> rects;
  layoutVertically(&rects);
  int maxLevel = 0;
  updateIndentLevels(rects, &maxLevel);
  if (m_meetingWidgets.isEmpty()) return;
  const DpiInfo dpi(this);
  const int margin = dpi.dipToLogicalX(kColumnMarginInDip);
  const int step = dpi.dipToLogicalX(kIndentStepInDip);
  // All boxes share one width, chosen so that the deepest one ends at the right margin. At one
  // pixel per dip, a column of 150 with level 2 gives 150 - 16 - 20 = 114; that box starts at 28
  // and ends at 142.
  const int boxWidth = layoutGeo().width() - 2 * margin - maxLevel * step;
  MeetingWidget* lastPlaced = nullptr;
  for (qsizetype i = 0; i < m_meetingWidgets.size(); ++i) {
    MeetingWidget* widget = m_meetingWidgets.at(i);
    QRect rect = rects.at(i);
    if (rect.isNull()) {
      qCritical().noquote() << "Meeting widget geo is NULL";
      widget->hide();
      continue;
    }
    rect.setLeft(widget->indentLevel() * step + margin);
    // Has to follow setLeft(), which moves the left edge while the right one stays and so changes
    // the width.
    rect.setWidth(boxWidth);
    widget->setLayoutGeo(rect);
    widget->update();
    widget->show();
    // The activated box is raised and left out of the lastPlaced chain, so no neighbour is stacked
    // against it.
    if (widget->isActivated()) {
      widget->raise();
    } else {
      if (lastPlaced) lastPlaced->stackUnder(widget);
      lastPlaced = widget;
    }
  }
}

void ScheduleDateColumn::lowerUnderNext(qsizetype index) {
  if (index + 1 < m_meetingWidgets.size()) m_meetingWidgets.at(index)->stackUnder(m_meetingWidgets.at(index + 1));
}

// Changes only stacking and painting; sizes and indent levels stay, so no layout is requested.
void ScheduleDateColumn::setMeetingActivated(qint64 meetingId, bool activated) {
  const qsizetype index = indexOfMeeting(meetingId);
  if (index < 0) return;
  if (activated) {
    m_meetingWidgets.at(index)->raise();
  } else {
    lowerUnderNext(index);
  }
  m_meetingWidgets.at(index)->update();
}

void ScheduleDateColumn::onMeetingsRefreshed() {
  clearMeetings();
  initMeetings();
  invalidateLayout();
}

void ScheduleDateColumn::onMeetingCreated(const MeetingsViewModelItem& item) {
  if (!touchesLocalDate(item, m_date)) return;
  // The place comes from the model's list, so the model must hold the meeting before it emits the
  // signal.
  const qsizetype position = m_model->meetingsForDate(m_date).indexOfMeeting(item.meetingId);
  // Without a place in the date's list (a null item, or a date outside the period) the next
  // refresh brings it, if ever.
  if (position < 0 || indexOfMeeting(item.meetingId) >= 0) return;
  // The model's list may be ahead of the widgets. If two meetings are new and the one at position
  // 1 is announced first, the column is still empty and the index is limited to 0; the other then
  // goes in before it.
  m_meetingWidgets.insert(std::min(position, m_meetingWidgets.size()), createMeetingWidget(item.meetingId));
  invalidateLayout();
}

void ScheduleDateColumn::onMeetingUpdated(const MeetingsViewModelItem& newItem, const MeetingsViewModelItem& oldItem) {
  const bool oldTouches = touchesLocalDate(oldItem, m_date);
  const bool newTouches = touchesLocalDate(newItem, m_date);
  if (oldTouches && !newTouches) {
    // The old item is passed because the deletion checks the date, which the new item no longer
    // touches. An update to a null item also ends here and removes the box.
    onMeetingDeleted(oldItem);
  } else if (oldTouches && newTouches) {
    const qsizetype index = indexOfMeeting(newItem.meetingId);
    if (index < 0) {
      qCritical().noquote() << "Meeting widget not found for update";
      return;
    }
    MeetingWidget* widget = m_meetingWidgets.at(index);
    widget->refresh();
    // The box's place depends on start and length alone, so other changes need no layout pass.
    if (newItem.dateTimeUtcMillis != oldItem.dateTimeUtcMillis || newItem.durationMillis != oldItem.durationMillis)
      widget->invalidateLayout();
  } else if (newTouches) {
    onMeetingCreated(newItem);
  }
}

void ScheduleDateColumn::onMeetingDeleted(const MeetingsViewModelItem& item) {
  if (!touchesLocalDate(item, m_date)) return;
  const qsizetype index = indexOfMeeting(item.meetingId);
  if (index < 0) return;
  m_meetingWidgets.takeAt(index)->deleteLater();
  // Removing one box can lower the indent levels of the others and the width this column asks for.
  invalidateLayout();
}

void ScheduleDateColumn::onActivatedMeetingChanged(qint64 newId, qint64 previousId) {
  const qsizetype previous = indexOfMeeting(previousId);
  if (previous >= 0) {
    // The old box is lowered before the new one is raised. If the new one is its list neighbour,
    // the other order would leave the old box directly below it, above the rest. An id without a
    // box in this column is skipped.
    lowerUnderNext(previous);
    m_meetingWidgets.at(previous)->update();
  }
  const qsizetype current = indexOfMeeting(newId);
  if (current >= 0) {
    m_meetingWidgets.at(current)->raise();
    m_meetingWidgets.at(current)->update();
  }
}

// ---- ScheduleGridWidget ----

ScheduleGridWidget::ScheduleGridWidget(MeetingsViewModel* model, QWidget* parent)
    : ScheduleBaseWidget(parent), m_model(model) {
  connect(model, &MeetingsViewModel::periodChanged, this, [this] { onPeriodChanged(); });
  // Only repaints, because doLayout() itself reports these widths; asking for a layout here would
  // make a pass request the next one.
  connect(model, &MeetingsViewModel::dateColumnPixelWidthChanged, this, [this] { update(); });
  // The heights in every column depend on the hour length, so the cached hints of the whole tree
  // must go, not just those of the ancestors.
  connect(model, &MeetingsViewModel::timeLineHourPixelLengthChanged, this, [this] { fullRelayout(); });
  connect(model, &MeetingsViewModel::currDateTimeChanged, this,
          [this](const QDateTime& dateTime) { onCurrDateTimeChanged(dateTime); });
  setBackgroundRole(QPalette::Base);
  onPeriodChanged();
}

void ScheduleGridWidget::onPeriodChanged() {
  if (m_model->isPeriodValid()) {
    const QDate start = m_model->periodStart();
    const QDate end = m_model->periodEnd();
    // Runs backwards so that taking a column out does not shift the ones still to be checked.
    for (qsizetype i = m_columns.size() - 1; i >= 0; --i) {
      const QDate date = m_columns.at(i)->date();
      if (date < start || date > end) m_columns.takeAt(i)->deleteLater();
    }
    qsizetype i = 0;
    // The columns left are in date order and inside the period, so a single walk fills the gaps.
    // Going from 10-12 to 11-14 drops 10, keeps 11 and 12 and inserts 13 and 14 at indexes 2 and
    // 3.
    for (QDate date = start; date <= end; date = date.addDays(1), ++i) {
      if (i < m_columns.size() && !(date < m_columns.at(i)->date())) continue;
      auto* column = new ScheduleDateColumn(m_model, date, this);
      column->show();
      m_columns.insert(i, column);
    }
  } else {
    for (ScheduleDateColumn* column : std::as_const(m_columns)) column->deleteLater();
    m_columns.clear();
  }
  invalidateLayout();
}

void ScheduleGridWidget::onCurrDateTimeChanged(const QDateTime& dateTime) {
  Q_UNUSED(dateTime);
  // The argument is not needed, since paintEvent() reads the clock itself.
  update();
}

QSize ScheduleGridWidget::calculateSizeHint() const {
  return DpiInfo(this).dipToLogical(m_model->idealScheduleSizeInDip());
}

void ScheduleGridWidget::doLayout() {
  if (m_columns.isEmpty()) {
    resize(0, 0);
    return;
  }
  QList<QSize> hints;
  int sum = 0;
  for (ScheduleDateColumn* column : std::as_const(m_columns)) {
    hints.append(column->sizeHint());
    sum += hints.constLast().width();
  }
  QList<int> widths;
  for (const QSize& hint : std::as_const(hints)) widths.append(hint.width());
  int totalWidth = sum;
  const int viewportWidth = parentWidget() ? parentWidget()->width() : 0;
  // With room to spare, columns wider than an equal share keep their hint and the others split the
  // rest. For a parent width of 1000 and hints 100, 100, 400 the share is 333; 400 stays and the
  // other two get 300 each. Otherwise the hints stand and the grid may be wider than its parent.
  if (sum < viewportWidth) {
    const int n = int(m_columns.size());
    const int share = viewportWidth / n;
    int remaining = viewportWidth;
    QList<qsizetype> narrow;
    for (qsizetype i = 0; i < widths.size(); ++i) {
      if (widths.at(i) > share) {
        remaining -= widths.at(i);
      } else {
        narrow.append(i);
      }
    }
    if (!narrow.isEmpty()) {
      const int each = remaining / int(narrow.size());
      for (qsizetype k = 0; k < narrow.size(); ++k) {
        // The last narrow column takes the rounding remainder: 1000 over three gives 333, 333 and
        // 334.
        widths[narrow.at(k)] = k + 1 < narrow.size() ? each : remaining - each * int(narrow.size() - 1);
      }
    }
    totalWidth = viewportWidth;
  }
  const DpiInfo dpi(this);
  int x = 0;
  int maxHeight = 0;
  for (qsizetype i = 0; i < m_columns.size(); ++i) {
    ScheduleDateColumn* column = m_columns.at(i);
    column->setLayoutGeo(x, 0, widths.at(i), hints.at(i).height());
    column->update();
    m_model->setDateColumnPixelWidthInDip(column->date(), dpi.logicalToDipX(widths.at(i)));
    x += widths.at(i);
    maxHeight = std::max(maxHeight, hints.at(i).height());
  }
  // May send a Resize event that runs this pass again through setLayoutGeo(). With unchanged hints
  // and parent width the repeat asks for the same size, which sends no further event.
  resize(totalWidth, maxHeight);
  update();
  updateGeometry();
}

void ScheduleGridWidget::paintEvent(QPaintEvent* event) {
  const QRect exposed = event->rect();
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  // One device pixel wide: at a pixel ratio of 2 the pen is 0.5 logical pixels.
  QPen pen(palette->gridLine(), 1.0 / devicePixelRatioF(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  painter.setPen(pen);
  const int hour = hourLengthOf(this, m_model);
  // With an hour length of 0 the loop below would never advance.
  if (hour > 0) {
    for (int k = 1, y = hour; y < exposed.bottom() + 2; ++k, y = hour * k) {
      if (y >= exposed.top()) painter.drawLine(QPointF(exposed.left(), y), QPointF(exposed.right() + 1, y));
    }
  }
  // Starts at 1, as lines are drawn only between columns and not at the grid's left edge.
  for (qsizetype i = 1; i < m_columns.size(); ++i) {
    const int x = m_columns.at(i)->x();
    if (exposed.left() <= x && x <= exposed.right() + 1)
      painter.drawLine(QPointF(x, exposed.top()), QPointF(x, exposed.bottom() + 1));
  }
  const QDateTime now = meetingsNow();
  if (m_model->isPeriodValid() && now.date() >= m_model->periodStart() && now.date() <= m_model->periodEnd()) {
    // The same extra hour as for the boxes: 13:30 at 60 pixels per hour gives 14.5 * 60 = 870.
    const double y = (now.time().msecsSinceStartOfDay() / kHourMillis + 1) * hour;
    if (exposed.top() <= y && y <= exposed.bottom() + 1) {
      pen.setColor(palette->accent());
      painter.setPen(pen);
      painter.drawLine(exposed.left(), int(y), exposed.right() + 1, int(y));
    }
  }
}

}  // namespace meetings_view_impl
