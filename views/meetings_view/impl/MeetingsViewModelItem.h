#pragma once
// One meeting as the schedule places it, and the meetings of one date in display order.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QtGlobal>

class TextMessage;

namespace meetings_view_impl {

class MeetingsViewModelItem {
 public:
  // The null item.
  MeetingsViewModelItem() = default;
  MeetingsViewModelItem(qint64 meetingId, qint64 dateTimeUtcMillis, int durationMillis)
      : meetingId(meetingId), dateTimeUtcMillis(dateTimeUtcMillis), durationMillis(durationMillis) {}
  // Null unless the message is a meeting.
  explicit MeetingsViewModelItem(const TextMessage& message);

  // Without an id, a start or a length the meeting has no place on the schedule.
  bool isNull() const { return meetingId == -1 || dateTimeUtcMillis == 0 || durationMillis == 0; }
  double durationHours() const { return durationMillis / 3600000.0; }
  QDateTime startDateTime() const;
  QDateTime endDateTime() const;
  // The local dates of the start and of the end instant.
  QPair<QDate, QDate> affectedDatesRange() const;

  // The half-open spans overlap; never with a null item.
  bool intersects(const MeetingsViewModelItem& other) const;
  bool intersects(qint64 fromUtcMillis, qint64 toUtcMillis) const;
  // Against the UTC day of the date.
  bool intersects(const QDate& date) const;
  // The local dates of the meeting meet the range.
  bool intersects(const QDate& from, const QDate& to) const;

  bool operator==(const MeetingsViewModelItem& other) const {
    return meetingId == other.meetingId && dateTimeUtcMillis == other.dateTimeUtcMillis &&
           durationMillis == other.durationMillis;
  }
  bool operator!=(const MeetingsViewModelItem& other) const { return !(*this == other); }

  qint64 meetingId = -1;
  qint64 dateTimeUtcMillis = 0;
  int durationMillis = 0;
};

// The display order: earlier start first, then the longer meeting, then the smaller id.
bool meetingsDisplayOrderLess(const MeetingsViewModelItem& a, const MeetingsViewModelItem& b);

class MeetingsViewModelItemList {
 public:
  // A null item is ignored; an earlier entry of the same meeting is replaced.
  void insertItem(const MeetingsViewModelItem& item);
  // The spelling is the established name of this operation.
  void removeMeting(qint64 meetingId);
  qsizetype getItemIndex(const MeetingsViewModelItem& item) const;
  // The lower bound of the id in meetingIdToIndex (ids descending).
  qsizetype getMapIndex(qint64 meetingId) const;
  MeetingsViewModelItem findByMeetingId(qint64 meetingId) const;
  qsizetype indexOfMeeting(qint64 meetingId) const;
  void clear();

  QList<MeetingsViewModelItem> items;
  // (meeting id, position in items), ids descending.
  QList<QPair<qint64, qint64>> meetingIdToIndex;
};

}  // namespace meetings_view_impl

Q_DECLARE_METATYPE(meetings_view_impl::MeetingsViewModelItem)
