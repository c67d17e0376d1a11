#pragma once
// One meeting on the schedule: a box as tall as the meeting lasts, showing the first line of its
// text, with a tool tip of room, time span and text; a click opens the meeting in its room.
#include <QDate>

#include "views/meetings_view/impl/ScheduleBaseWidget.h"

namespace meetings_view_impl {

class MeetingsViewModel;

class MeetingWidget : public ScheduleBaseWidget {
  Q_OBJECT

 public:
  MeetingWidget(MeetingsViewModel* model, qint64 meetingId, QDate date, QWidget* parent);

  qint64 meetingId() const { return m_meetingId; }
  const QDate& date() const { return m_date; }
  int indentLevel() const { return m_indentLevel; }
  // No repaint: the column lays its boxes out again itself.
  void setIndentLevel(int level) { m_indentLevel = level; }
  bool isActivated() const;
  // Reads the message again: tool tip and picture.
  void refresh();
  QString makeToolTipText() const;
  // 0 when the meeting is gone.
  double pixHeightForDurationInDip() const;

  QSize calculateMinSizeHint() const override;
  QSize calculateSizeHint() const override;
  void doLayout() override {}
  bool event(QEvent* event) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onClicked(const QPoint& pos);

  MeetingsViewModel* m_model;
  qint64 m_meetingId;
  QDate m_date;
  int m_indentLevel = 0;
};

}  // namespace meetings_view_impl
