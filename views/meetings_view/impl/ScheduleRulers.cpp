/*
 * Paints the day names and hour labels that frame the schedule grid, and fits the number of days
 * to the scroll area's width. Both rulers place their content from the model's sizes, shifted by
 * the offset last given to setOffset(). A resize of the scroll area may change the model's period,
 * which the header reads back from the model at its next paint.
 */
#include "views/meetings_view/impl/ScheduleRulers.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/meetings_view/impl/MeetingsViewModel.h"
#include "views/meetings_view/impl/ScheduleLayoutWidgets.h"

namespace meetings_view_impl {

namespace {
constexpr int kHeaderHeightInDip = 40;
constexpr int kTimeLineLabelMarginInDip = 7;
constexpr int kTodayAlpha = 76;
constexpr double kRulerHourMillis = 3600000.0;

QColor rulerTextColor(const QWidget* widget) {
  const QPalette& palette = MPalette::instance(widget)->qpalette();
  return palette.color(palette.currentColorGroup(), QPalette::Text);
}

// Day names stay English whatever the user's language.
QString headerDayText(const QDate& date) {
  return QLocale::c().toString(date, QStringLiteral("d dddd"));
}
}  // namespace

// ---- ScheduleHeader ----

ScheduleHeader::ScheduleHeader(MeetingsViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
  connect(model, &MeetingsViewModel::currDateTimeChanged, this, [this] { update(); });
  connect(model, &MeetingsViewModel::dateColumnPixelWidthChanged, this, [this] { update(); });
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

QSize ScheduleHeader::sizeHint() const {
  return DpiInfo(this).dipToLogical(QSize(m_model->idealScheduleSizeInDip().width(), kHeaderHeightInDip));
}

void ScheduleHeader::setOffset(int offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  update();
}

void ScheduleHeader::setLeftPadding(int leftPadding) {
  if (leftPadding == m_leftPadding) return;
  m_leftPadding = leftPadding;
  update();
}

void ScheduleHeader::paintEvent(QPaintEvent* event) {
  // Without a valid period the border is left out too, not just the days.
  if (!m_model->isPeriodValid()) return;
  const QRect exposed = event->rect();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(rulerTextColor(this));
  const MPalette* palette = MPalette::instance(this);
  const DpiInfo dpi(this);
  const QDate today = meetingsNow().date();
  // Left edge of the first day: a padding of 50 and an offset of 120 put it at -70, partly out of
  // view.
  int x = m_leftPadding - m_offset;
  for (QDate date = m_model->periodStart(); date <= m_model->periodEnd(); date = date.addDays(1)) {
    const int w = dpi.dipToLogicalX(m_model->dateColumnPixelWidthInDip(date));
    const QRect cell(x, 0, w, height());
    // QRect::right() is the last column inside, hence the +1; a cell that merely touches the
    // exposed area is still drawn.
    if (exposed.right() + 1 >= cell.left() && cell.right() >= exposed.left()) {
      if (date == today) {
        QColor mark = palette->accent();
        mark.setAlpha(kTodayAlpha);
        painter.fillRect(cell, mark);
      }
      painter.drawText(cell, Qt::AlignCenter, headerDayText(date));
    }
    // Skipped cells count too, as each day starts where the previous one ends.
    x += w;
  }
  // One device pixel wide: at a pixel ratio of 2 the pen is 0.5 logical units. It is set after the
  // loop because the day names need the text colour.
  QPen border(palette->frame(), 1.0 / devicePixelRatioF(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  painter.setPen(border);
  if (exposed.top() == 0) painter.drawLine(QPointF(exposed.left(), 0), QPointF(exposed.left() + exposed.width(), 0));
  if (exposed.bottom() + 1 == height())
    painter.drawLine(QPointF(exposed.left(), height()), QPointF(exposed.left() + exposed.width(), height()));
}

// ---- ScheduleTimeLine ----

ScheduleTimeLine::ScheduleTimeLine(MeetingsViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
  connect(model, &MeetingsViewModel::timeLineHourPixelLengthChanged, this, [this] { update(); });
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

QSize ScheduleTimeLine::sizeHint() const {
  return QSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("  00:00  ")),
               m_model->idealScheduleSizeInDip().height());
}

void ScheduleTimeLine::setOffset(int offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  update();
}

void ScheduleTimeLine::paintEvent(QPaintEvent* event) {
  const QRect exposed = event->rect();
  const DpiInfo dpi(this);
  const double hour = dpi.dipToLogicalY(m_model->timeLineHourPixelLengthInDip());
  // Guards the divisions below and the loop, which would not end with a step of zero.
  if (hour <= 0) return;
  const double margin = dpi.dipToLogicalX(kTimeLineLabelMarginInDip);
  const double lineHeight = QFontMetricsF(font()).height();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(rulerTextColor(this));
  // The nearest hour line at or above the exposed top, in widget coordinates: an hour of 60, an
  // offset of 90 and a top of 0 give floor(1.5) * 60 - 90 = -30.
  const double first = std::floor((exposed.top() + m_offset) / hour) * hour - m_offset;
  const double last = std::ceil((exposed.bottom() - exposed.top() + 1) / hour) * hour + first;
  for (double y = first; y <= last; y += hour) {
    const long k = std::lround((m_offset + y) / hour);
    if (k < 1 || k > 25) continue;
    const QString label = QString::number(k <= 24 ? k - 1 : 0) + QStringLiteral(":00");
    // The box is one text line high and centred on y, so the label's middle sits on the hour line.
    painter.drawText(QRectF(0, y - lineHeight / 2, width() - margin, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, label);
  }
}

// ---- ScheduleScrollArea ----

ScheduleScrollArea::ScheduleScrollArea(MeetingsViewModel* model, ScheduleGridWidget* grid, QWidget* parent)
    : MScrollArea(grid, parent), m_model(model), m_grid(grid) {}

void ScheduleScrollArea::scrollToCurrentTime() {
  const QTime time = m_model->currDateTime().time();
  const double millis = time.isValid() ? time.msecsSinceStartOfDay() : 0;
  const int hour = DpiInfo(this).dipToLogicalY(m_model->timeLineHourPixelLengthInDip());
  // The +1 skips the hour above 0:00, as in the time line: 9:30 with an hour of 60 gives (9.5 + 1)
  // * 60 = 630. An invalid time counts as midnight.
  const int y = int(std::floor((millis / kRulerHourMillis + 1) * hour));
  // A vertical margin of half the viewport forces y to the middle, except near the ends of the
  // scroll range.
  ensureVisible(horizontalScrollBar()->value(), y, 0, viewport()->height() / 2);
}

void ScheduleScrollArea::resizeEvent(QResizeEvent* event) {
  // The scroll bars follow the viewport's new size even when the grid keeps its own.
  MScrollArea::resizeEvent(event);
  const int desired = DpiInfo(this).dipToLogicalX(m_model->dateColumnPixelDesiredWidthInDip());
  int fit = desired > 0 ? event->size().width() / desired : 0;
  // One column's width is held back, but at least one day stays: a width of 1000 with a desired
  // 200 gives a fit of 5 and 4 days, while a fit of 0 to 2 gives 1 day.
  if (fit < 3) fit = 2;
  const int days = fit - 1;
  if (m_model->daysCount() == days) {
    m_grid->invalidateLayout();
  } else {
    // The period includes its end date, so 4 days end at start + 3. The start date is kept.
    m_model->setPeriod(m_model->periodStart(), m_model->periodStart().addDays(fit - 2));
  }
}

}  // namespace meetings_view_impl
