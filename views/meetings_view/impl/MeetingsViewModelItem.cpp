/*
 * Turns a meeting message into a start instant and a length, answers overlap questions about them
 * and keeps a sorted list of meetings. Instants are compared in UTC milliseconds, while the
 * affected dates are local. The list keeps two structures in step: the items in display order, and
 * pairs of meeting id and position sorted by id, so both a place and an id are found by binary
 * search. An insertion or removal therefore has to shift the stored positions behind it.
 */
#include "views/meetings_view/impl/MeetingsViewModelItem.h"

#include <algorithm>

#include "model_types/TextMessage.h"

namespace meetings_view_impl {

namespace {
constexpr qint64 kDayMillis = 86400000;
}  // namespace

MeetingsViewModelItem::MeetingsViewModelItem(const TextMessage& message) {
  // An early return leaves the member defaults, id -1 and two zeros, which isNull() reports.
  if (message.isNull() || message.textMessageType() != TextMessageType::Meeting) return;
  const DateTimeDuration& time = message.properties().dateTimeDuration();
  meetingId = message.textMessageId();
  dateTimeUtcMillis = time.dateTimeUtcMillis();
  durationMillis = int(time.durationMillis());
}

QDateTime MeetingsViewModelItem::startDateTime() const { return QDateTime::fromMSecsSinceEpoch(dateTimeUtcMillis); }

QDateTime MeetingsViewModelItem::endDateTime() const {
  return QDateTime::fromMSecsSinceEpoch(dateTimeUtcMillis + durationMillis);
}

// The second date is that of the end instant itself, so a meeting from 23:00 to 00:00 local time
// also affects the following date.
QPair<QDate, QDate> MeetingsViewModelItem::affectedDatesRange() const {
  return {startDateTime().date(), endDateTime().date()};
}

bool MeetingsViewModelItem::intersects(const MeetingsViewModelItem& other) const {
  if (other.isNull()) return false;
  return intersects(other.dateTimeUtcMillis, other.dateTimeUtcMillis + other.durationMillis);
}

bool MeetingsViewModelItem::intersects(qint64 fromUtcMillis, qint64 toUtcMillis) const {
  return dateTimeUtcMillis < toUtcMillis && dateTimeUtcMillis + durationMillis > fromUtcMillis;
}

bool MeetingsViewModelItem::intersects(const QDate& date) const {
  if (!date.isValid()) return false;
  const qint64 dayStart = date.startOfDay(Qt::UTC).toMSecsSinceEpoch();
  return intersects(dayStart, dayStart + kDayMillis);
}

bool MeetingsViewModelItem::intersects(const QDate& from, const QDate& to) const {
  const QPair<QDate, QDate> range = affectedDatesRange();
  return range.first <= to && range.second >= from;
}

bool meetingsDisplayOrderLess(const MeetingsViewModelItem& a, const MeetingsViewModelItem& b) {
  if (a.dateTimeUtcMillis != b.dateTimeUtcMillis) return a.dateTimeUtcMillis < b.dateTimeUtcMillis;
  if (a.durationMillis != b.durationMillis) return a.durationMillis > b.durationMillis;
  // The id settles full ties, so two different meetings never compare as equal and the lower bound
  // is a definite place.
  return a.meetingId < b.meetingId;
}

void MeetingsViewModelItemList::insertItem(const MeetingsViewModelItem& item) {
  if (item.isNull()) return;
  // Dropping the old entry first keeps ids unique and makes the position below count only the
  // other meetings.
  removeMeting(item.meetingId);
  const qsizetype position = getItemIndex(item);
  items.insert(position, item);
  // Runs before the new pair is added, so that pair is not shifted itself. Inserting at 1 turns
  // the positions 0, 1, 2 into 0, 2, 3.
  for (QPair<qint64, qint64>& pair : meetingIdToIndex) {
    if (pair.second >= position) ++pair.second;
  }
  meetingIdToIndex.insert(getMapIndex(item.meetingId), {item.meetingId, position});
}

void MeetingsViewModelItemList::removeMeting(qint64 meetingId) {
  const qsizetype mapIndex = getMapIndex(meetingId);
  if (mapIndex >= meetingIdToIndex.size() || meetingIdToIndex.at(mapIndex).first != meetingId) return;
  const qint64 position = meetingIdToIndex.at(mapIndex).second;
  items.removeAt(position);
  meetingIdToIndex.removeAt(mapIndex);
  for (QPair<qint64, qint64>& pair : meetingIdToIndex) {
    if (pair.second > position) --pair.second;
  }
}

qsizetype MeetingsViewModelItemList::getItemIndex(const MeetingsViewModelItem& item) const {
  return std::lower_bound(items.cbegin(), items.cend(), item, meetingsDisplayOrderLess) - items.cbegin();
}

// With ids 9, 5, 2 the result is 1 for id 5, 2 for id 4 and 3, the size, for id 1. Callers must
// therefore check both the bound and the id found there.
qsizetype MeetingsViewModelItemList::getMapIndex(qint64 meetingId) const {
  const auto it = std::lower_bound(meetingIdToIndex.cbegin(), meetingIdToIndex.cend(), meetingId,
                                   [](const QPair<qint64, qint64>& pair, qint64 id) { return pair.first > id; });
  return it - meetingIdToIndex.cbegin();
}

MeetingsViewModelItem MeetingsViewModelItemList::findByMeetingId(qint64 meetingId) const {
  const qsizetype position = indexOfMeeting(meetingId);
  return position < 0 ? MeetingsViewModelItem() : items.at(position);
}

qsizetype MeetingsViewModelItemList::indexOfMeeting(qint64 meetingId) const {
  const qsizetype mapIndex = getMapIndex(meetingId);
  if (mapIndex >= meetingIdToIndex.size() || meetingIdToIndex.at(mapIndex).first != meetingId) return -1;
  return meetingIdToIndex.at(mapIndex).second;
}

void MeetingsViewModelItemList::clear() {
  items.clear();
  meetingIdToIndex.clear();
}

}  // namespace meetings_view_impl
