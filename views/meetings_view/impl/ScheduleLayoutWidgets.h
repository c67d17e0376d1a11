#pragma once
// The schedule's containers: the grid holds one day column per date of the period and paints the
// hour lines, day separators and the current-time line; a day column holds one box per meeting of
// its date, placed by start and duration, overlapping boxes indented.
#include <QDate>
#include <QList>
#include <QRect>

#include "views/meetings_view/impl/ScheduleBaseWidget.h"

class QDateTime;

namespace meetings_view_impl {

class MeetingsViewModel;
class MeetingsViewModelItem;
class MeetingWidget;

class ScheduleDateColumn : public ScheduleBaseWidget {
 public:
  ScheduleDateColumn(MeetingsViewModel* model, const QDate& date, QWidget* parent);
  ~ScheduleDateColumn() override;

  const QDate& date() const { return m_date; }
  const QList<MeetingWidget*>& meetingWidgets() const { return m_meetingWidgets; }
  qsizetype indexOfMeeting(qint64 meetingId) const;
  // One rectangle per box in list order; a null one for a meeting that is gone.
  void layoutVertically(QList<QRect>* rects) const;
  void updateIndentLevels(const QList<QRect>& rects, int* maxIndentLevel) const;
  void setMeetingActivated(qint64 meetingId, bool activated);

  QSize calculateSizeHint() const override;
  void doLayout() override;

 private:
  void initMeetings();
  MeetingWidget* createMeetingWidget(qint64 meetingId);
  void clearMeetings();
  void onMeetingsRefreshed();
  void onMeetingCreated(const MeetingsViewModelItem& item);
  void onMeetingUpdated(const MeetingsViewModelItem& newItem, const MeetingsViewModelItem& oldItem);
  void onMeetingDeleted(const MeetingsViewModelItem& item);
  void onActivatedMeetingChanged(qint64 newId, qint64 previousId);
  // Under the next box of the list; nothing for the last.
  void lowerUnderNext(qsizetype index);

  MeetingsViewModel* m_model;
  QDate m_date;
  QList<MeetingWidget*> m_meetingWidgets;
};

class ScheduleGridWidget : public ScheduleBaseWidget {
 public:
  ScheduleGridWidget(MeetingsViewModel* model, QWidget* parent);

  const QList<ScheduleDateColumn*>& columns() const { return m_columns; }
  void onPeriodChanged();
  void onCurrDateTimeChanged(const QDateTime& dateTime);

  QSize calculateSizeHint() const override;
  void doLayout() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MeetingsViewModel* m_model;
  QList<ScheduleDateColumn*> m_columns;
};

}  // namespace meetings_view_impl
