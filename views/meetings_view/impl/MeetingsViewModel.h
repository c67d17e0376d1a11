#pragma once
// The data side of one meetings view: the meetings that the filter lets through, per local date,
// the period of dates shown, the current time refreshed each minute, the schedule's lengths in dip
// and the one activated meeting. Follows the engine's text message events.
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSize>

#include "views/meetings_view/impl/MeetingsViewModelItem.h"

class EngineEvent;
class GreenTimer;
class TextMessage;
class TextMessageDeletedEngineEvent;
class TextMessagesCreatedEngineEvent;
class TextMessagesUpdatedEngineEvent;
class ViewContext;

namespace meetings_view_impl {

class MeetingsFilter;

class MeetingsViewModel : public QObject {
  Q_OBJECT

 public:
  MeetingsViewModel(ViewContext* ctx, QObject* parent);

  ViewContext* viewContext() const { return m_ctx; }
  MeetingsFilter* meetingsFilter() const { return m_filter; }
  bool isPeriodValid() const;
  QPair<QDate, QDate> period() const { return {m_periodStart, m_periodEnd}; }
  const QDate& periodStart() const { return m_periodStart; }
  const QDate& periodEnd() const { return m_periodEnd; }
  // 0 for an invalid period.
  qint64 daysCount() const;
  // Today when no meeting is held.
  QDate earliestMeetingDate() const;
  QDate latestMeetingDate() const;
  // Far enough to start today or to end on the latest meeting date.
  QDate maxPeriodStartDate() const;
  const QDateTime& currDateTime() const { return m_currDateTime; }
  qint64 activatedMeetingId() const { return m_activatedMeetingId; }
  // The null message when the engine has none.
  TextMessage meetingMessage(qint64 meetingId) const;
  // Empty outside the period.
  MeetingsViewModelItemList meetingsForDate(const QDate& date) const;

  int timeLineHourPixelLengthInDip() const { return m_timeLineHourPixelLengthInDip; }
  void setTimeLineHourPixelLengthInDip(int length);
  int dateColumnPixelMinWidthInDip() const { return 100; }
  int dateColumnPixelDesiredWidthInDip() const { return 150; }
  int dateColumnPixelWidthInDip(const QDate& date) const;
  // A negative width forgets the date's width.
  void setDateColumnPixelWidthInDip(const QDate& date, int width);
  // (-1, -1) for an invalid period.
  QSize idealScheduleSizeInDip() const;

  // An invalid or reversed period is logged and stored as two null dates.
  void setPeriod(const QDate& start, const QDate& end);
  void setPeriod(const QPair<QDate, QDate>& period) { setPeriod(period.first, period.second); }
  void setMeetingActivated(qint64 meetingId, bool activated);

 signals:
  void meetingCreated(const meetings_view_impl::MeetingsViewModelItem& item);
  void meetingUpdated(const meetings_view_impl::MeetingsViewModelItem& item,
                      const meetings_view_impl::MeetingsViewModelItem& oldItem);
  void meetingDeleted(const meetings_view_impl::MeetingsViewModelItem& item);
  void periodChanged();
  void minMaxMeetingDateMayHaveChanged();
  void meetingsRefreshed();
  void timeLineHourPixelLengthChanged();
  void dateColumnPixelWidthChanged(const QDate& date);
  void activatedMeetingChanged(qint64 activatedMeetingId, qint64 prevActivatedMeetingId);
  void currDateTimeChanged(const QDateTime& dateTime);

 private:
  void init();
  void updateCurrDateTime();
  void onEngineEvent(const EngineEvent& event);
  void onFilterUpdated();
  void handle(const TextMessagesCreatedEngineEvent& event);
  void handle(const TextMessagesUpdatedEngineEvent& event);
  void handle(const TextMessageDeletedEngineEvent& event);
  void insertItem(const MeetingsViewModelItem& item);
  void removeItem(const MeetingsViewModelItem& item);
  void restartCurrDateTimeTimer();

  ViewContext* m_ctx;
  MeetingsFilter* m_filter;
  QDate m_periodStart;
  QDate m_periodEnd;
  QMap<QDate, MeetingsViewModelItemList> m_itemsByDate;
  QDateTime m_currDateTime;
  GreenTimer* m_currDateTimeTimer;
  qint64 m_activatedMeetingId = -1;
  QMap<QDate, int> m_dateColumnWidths;
  int m_timeLineHourPixelLengthInDip = 60;
};

// The local date and time of the process clock (tests drive it).
QDateTime meetingsNow();

}  // namespace meetings_view_impl
