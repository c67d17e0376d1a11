/*
 * Keeps the user's meetings that pass the filter in a map from date to items, along with the shown
 * period, the column widths, the activated meeting and a clock that ticks each minute. init()
 * fills the map from the engine; afterwards engine events change it item by item, and a changed
 * filter clears and refills it. The map is changed before the matching signal goes out, so a
 * listener that asks the model back sees the new state. The earliest and latest meeting dates come
 * from the map's first and last keys.
 */
#include "views/meetings_view/impl/MeetingsViewModel.h"

#include <QDebug>
#include <QElapsedTimer>

#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/meetings_view/impl/MeetingsFilter.h"

namespace meetings_view_impl {

// In local time, so the dates taken from it turn over at local midnight.
QDateTime meetingsNow() { return QDateTime::fromMSecsSinceEpoch(UtcClock::nowMillis()); }

MeetingsViewModel::MeetingsViewModel(ViewContext* ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_filter(new MeetingsFilter(ctx, this)) {
  qRegisterMetaType<MeetingsViewModelItem>();
  m_currDateTime = meetingsNow();
  m_periodStart = m_currDateTime.date();
  m_periodEnd = m_periodStart;
  m_currDateTimeTimer = new GreenTimer(this);
  m_currDateTimeTimer->setSingleShot(true);
  restartCurrDateTimeTimer();
  emit currDateTimeChanged(m_currDateTime);
  connect(m_currDateTimeTimer, &GreenTimer::timeout, this, &MeetingsViewModel::updateCurrDateTime);
  connect(ctx->model()->engine(), &Engine::engineEvent, this, &MeetingsViewModel::onEngineEvent);
  connect(m_filter, &MeetingsFilter::updated, this, &MeetingsViewModel::onFilterUpdated);
  init();
}

void MeetingsViewModel::restartCurrDateTimeTimer() {
  // At 12:00:45 the wait is 15 s, at 12:01:00 it is 60 s. Milliseconds are left out, so the timer
  // aims up to a second past the minute and not before it. Each wait is reckoned from the fresh
  // time, so delays do not add up.
  m_currDateTimeTimer->start((60 - m_currDateTime.time().second()) * 1000);
}

bool MeetingsViewModel::isPeriodValid() const {
  return m_periodStart.isValid() && m_periodEnd.isValid() && m_periodStart <= m_periodEnd;
}

// Both ends count: March 3 to March 9 is 6 days apart and gives 7.
qint64 MeetingsViewModel::daysCount() const { return isPeriodValid() ? m_periodStart.daysTo(m_periodEnd) + 1 : 0; }

QDate MeetingsViewModel::earliestMeetingDate() const {
  // The keys are sorted and removeItem() drops emptied days, so the first key is a day with a
  // meeting. With no meetings today stands in.
  return m_itemsByDate.isEmpty() ? m_currDateTime.date() : m_itemsByDate.firstKey();
}

QDate MeetingsViewModel::latestMeetingDate() const {
  return m_itemsByDate.isEmpty() ? m_currDateTime.date() : m_itemsByDate.lastKey();
}

QDate MeetingsViewModel::maxPeriodStartDate() const {
  // The period may start as late as today, or later if its last day then falls on the latest
  // meeting. For 7 days with today March 10, a latest meeting on March 20 gives March 14, and one
  // on March 12 gives March 10.
  return std::max(m_currDateTime.date(), latestMeetingDate().addDays(1 - daysCount()));
}

TextMessage MeetingsViewModel::meetingMessage(qint64 meetingId) const {
  return m_ctx->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(meetingId);
}

MeetingsViewModelItemList MeetingsViewModel::meetingsForDate(const QDate& date) const {
  // A day outside the period gets an empty list even when the map holds meetings for it.
  if (!isPeriodValid() || date < m_periodStart || date > m_periodEnd) return MeetingsViewModelItemList();
  return m_itemsByDate.value(date);
}

void MeetingsViewModel::setTimeLineHourPixelLengthInDip(int length) {
  if (length == m_timeLineHourPixelLengthInDip) return;
  m_timeLineHourPixelLengthInDip = length;
  emit timeLineHourPixelLengthChanged();
}

int MeetingsViewModel::dateColumnPixelWidthInDip(const QDate& date) const {
  return m_dateColumnWidths.value(date, dateColumnPixelDesiredWidthInDip());
}

// Only dates with a width of their own are in the map. A negative width removes the entry, so the
// column falls back to the desired width; for a date without an entry it does nothing. Nothing is
// announced unless the map changed.
void MeetingsViewModel::setDateColumnPixelWidthInDip(const QDate& date, int width) {
  if (!date.isValid()) return;
  const auto it = m_dateColumnWidths.find(date);
  if (it != m_dateColumnWidths.end()) {
    if (width == it.value()) return;
    if (width < 0) {
      m_dateColumnWidths.erase(it);
    } else {
      it.value() = width;
    }
  } else {
    if (width < 0) return;
    m_dateColumnWidths.insert(date, width);
  }
  emit dateColumnPixelWidthChanged(date);
}

QSize MeetingsViewModel::idealScheduleSizeInDip() const {
  if (!isPeriodValid()) return QSize(-1, -1);
  int width = 0;
  for (QDate date = m_periodStart; date <= m_periodEnd; date = date.addDays(1)) {
    width += dateColumnPixelWidthInDip(date);
  }
  return QSize(width, 26 * m_timeLineHourPixelLengthInDip);
}

void MeetingsViewModel::setPeriod(const QDate& start, const QDate& end) {
  if (start == m_periodStart && end == m_periodEnd) return;
  m_periodStart = start;
  m_periodEnd = end;
  if (!start.isValid() || !end.isValid() || start > end) {
    qCritical().noquote() << "Invalid period:" << start.toString(Qt::ISODate) + QStringLiteral("-") + end.toString(Qt::ISODate);
    // Any bad pair is stored as two null dates, so isPeriodValid() turns false and listeners still
    // hear periodChanged. Setting two null dates again returns at the top without a message.
    m_periodStart = QDate();
    m_periodEnd = QDate();
  }
  emit periodChanged();
  if (m_activatedMeetingId != -1) {
    const MeetingsViewModelItem item(meetingMessage(m_activatedMeetingId));
    if (item.isNull() || !item.intersects(m_periodStart, m_periodEnd)) {
      emit activatedMeetingChanged(-1, item.meetingId);
    }
  }
}

void MeetingsViewModel::setMeetingActivated(qint64 meetingId, bool activated) {
  const MeetingsViewModelItem item(meetingMessage(meetingId));
  if (item.isNull()) {
    qCritical().noquote() << "Meeting not found by meeting id:" << meetingId;
    return;
  }
  // -1 stands for no meeting. Activating 7 while 5 is active announces (7, 5); activating 7 again
  // announces nothing.
  const qint64 newId = activated ? meetingId : -1;
  if (newId == m_activatedMeetingId) return;
  const qint64 previousId = m_activatedMeetingId;
  m_activatedMeetingId = newId;
  emit activatedMeetingChanged(newId, previousId);
}

// Only adds to the map: whoever gathers anew must clear m_itemsByDate first, as onFilterUpdated()
// does.
void MeetingsViewModel::init() {
  QElapsedTimer whole;
  whole.start();
  TextMessageEngine* engine = m_ctx->model()->engine()->textMessageEngine();
  QElapsedTimer step;
  step.start();
  const QList<qint64> ids = engine->meetingTextMessageIdsByUserIdSortedByMeetingDateTime(m_ctx->model()->myUserId());
  const qint64 fetchMillis = step.elapsed();
  qint64 insertNanos = 0;
  for (qint64 id : ids) {
    const TextMessage message = engine->findTextMessageByTextMessageId(id);
    if (m_filter->filter(message)) continue;
    step.restart();
    insertItem(MeetingsViewModelItem(message));
    // Summed in nanoseconds, since single inserts would mostly round to 0 ms. The filter time
    // printed below is the remainder: 50 ms in all, 10 for the fetch and 5 for inserting leave 35,
    // message lookups included.
    insertNanos += step.nsecsElapsed();
  }
  const qint64 wholeMillis = whole.elapsed();
  const qint64 insertMillis = insertNanos / 1000000;
  qDebug("\nID FETCH TIME: %lld\nINSERT TIME: %lld\nFILTER TIME: %lld\nINIT TIME: %lld", fetchMillis, insertMillis,
         wholeMillis - fetchMillis - insertMillis, wholeMillis);
}

void MeetingsViewModel::updateCurrDateTime() {
  m_currDateTime = meetingsNow();
  restartCurrDateTimeTimer();
  emit currDateTimeChanged(m_currDateTime);
}

void MeetingsViewModel::onEngineEvent(const EngineEvent& event) {
  // The type decides the cast, so each case must name the class that belongs to it.
  switch (event.type().value()) {
    case EngineEventType::TextMessagesCreated:
      handle(static_cast<const TextMessagesCreatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessagesUpdated:
      handle(static_cast<const TextMessagesUpdatedEngineEvent&>(event));
      break;
    case EngineEventType::TextMessageDeleted:
      handle(static_cast<const TextMessageDeletedEngineEvent&>(event));
      break;
    default:
      break;
  }
}

void MeetingsViewModel::onFilterUpdated() {
  m_activatedMeetingId = -1;
  m_itemsByDate.clear();
  init();
  // The gathering has its own line; this one times what the widgets make of it.
  const qint64 refreshStartMillis = MonotonicClock::nowMillis();
  // Sent even though the period may stay as it is, in which case setPeriod() says nothing and this
  // is the sign that the items are new.
  emit meetingsRefreshed();
  emit minMaxMeetingDateMayHaveChanged();
  const qint64 periodStartMillis = MonotonicClock::nowMillis();
  const qint64 refreshMillis = periodStartMillis - refreshStartMillis;
  const qint64 n = daysCount();
  QDate start = m_periodStart;
  QDate end = m_periodEnd;
  const QDate latest = latestMeetingDate();
  const QDate earliest = earliestMeetingDate();
  // Pulls the period back to the remaining meetings, its length kept. March 10 to 16 with meetings
  // left from March 8 to 12 first becomes March 6 to 12; that starts too early, so the next step
  // makes it March 8 to 14. The start is corrected last and so takes precedence over the end.
  if (end > latest) {
    end = latest;
    start = latest.addDays(1 - n);
  }
  if (start < earliest) {
    start = earliest;
    end = earliest.addDays(n - 1);
  }
  setPeriod(start, end);
  const qint64 periodMillis = MonotonicClock::nowMillis() - periodStartMillis;
  qDebug("\nREFRESH TIME: %lld\nPERIOD CHANGE TIME: %lld\nFILTER UPDATE FULL TIME: %lld", refreshMillis, periodMillis,
         refreshMillis + periodMillis);
}

void MeetingsViewModel::handle(const TextMessagesCreatedEngineEvent& event) {
  bool anyTaken = false;
  for (const TextMessage& message : event.textMessages()) {
    if (m_filter->filter(message)) continue;
    const MeetingsViewModelItem item(message);
    insertItem(item);
    anyTaken = true;
    emit meetingCreated(item);
  }
  // Once for the whole batch, after all inserts, so listeners read the final dates.
  if (anyTaken) emit minMaxMeetingDateMayHaveChanged();
}

void MeetingsViewModel::handle(const TextMessagesUpdatedEngineEvent& event) {
  bool anyChange = false;
  const qsizetype count = std::min(event.textMessages().size(), event.oldTextMessages().size());
  for (qsizetype i = 0; i < count; ++i) {
    const TextMessage& message = event.textMessages().at(i);
    const TextMessage& oldMessage = event.oldTextMessages().at(i);
    const bool isShown = !m_filter->filter(message);
    // The filter's answer for the old message tells whether the map holds it, because a changed
    // selection rebuilds the map. A meeting moved into a selected room thus counts as created, and
    // one moved out as deleted.
    const bool wasShown = !m_filter->filter(oldMessage);
    const MeetingsViewModelItem item(message);
    const MeetingsViewModelItem oldItem(oldMessage);
    if (isShown && !wasShown) {
      insertItem(item);
      emit meetingCreated(item);
    } else if (isShown && wasShown) {
      // Removal goes by the old item's dates: a meeting moved from March 3 to March 5 would
      // otherwise stay listed under March 3.
      removeItem(oldItem);
      insertItem(item);
      emit meetingUpdated(item, oldItem);
    } else if (wasShown) {
      removeItem(oldItem);
      emit meetingDeleted(oldItem);
    } else {
      continue;
    }
    anyChange = true;
  }
  if (anyChange) emit minMaxMeetingDateMayHaveChanged();
}

void MeetingsViewModel::handle(const TextMessageDeletedEngineEvent& event) {
  const MeetingsViewModelItem item(event.textMessage());
  if (item.isNull()) return;
  removeItem(item);
  emit meetingDeleted(item);
  emit minMaxMeetingDateMayHaveChanged();
}

void MeetingsViewModel::insertItem(const MeetingsViewModelItem& item) {
  if (item.isNull()) return;
  const QPair<QDate, QDate> range = item.affectedDatesRange();
  // Both ends are included, so an item whose range is March 3 to 5 is listed under three dates,
  // and meetingsForDate() finds it on each.
  for (QDate date = range.first; date <= range.second; date = date.addDays(1)) {
    m_itemsByDate[date].insertItem(item);
  }
}

void MeetingsViewModel::removeItem(const MeetingsViewModelItem& item) {
  if (item.isNull()) return;
  const QPair<QDate, QDate> range = item.affectedDatesRange();
  for (QDate date = range.first; date <= range.second; date = date.addDays(1)) {
    const auto it = m_itemsByDate.find(date);
    if (it == m_itemsByDate.end()) continue;
    it.value().removeMeting(item.meetingId);
    // An emptied day left in the map would pass for the earliest or latest meeting date. The
    // erased iterator is not used again, as the next date is looked up anew.
    if (it.value().items.isEmpty()) m_itemsByDate.erase(it);
  }
}

}  // namespace meetings_view_impl

#include "views/meetings_view/impl/moc_MeetingsViewModel.cpp"
