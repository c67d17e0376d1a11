#pragma once
// Around the scrolled grid: the header naming each day and marking today, the time line labelling
// the hours, and the scroll area that derives the number of days from its width and can bring the
// current time into view.
#include <QWidget>

#include "widgets/mscroll_area/MScrollArea.h"

namespace meetings_view_impl {

class MeetingsViewModel;
class ScheduleGridWidget;

class ScheduleHeader : public QWidget {
 public:
  ScheduleHeader(MeetingsViewModel* model, QWidget* parent);

  QSize sizeHint() const override;
  int offset() const { return m_offset; }
  int leftPadding() const { return m_leftPadding; }
  void setOffset(int offset);
  void setLeftPadding(int leftPadding);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MeetingsViewModel* m_model;
  int m_leftPadding = 0;
  int m_offset = 0;
};

class ScheduleTimeLine : public QWidget {
 public:
  ScheduleTimeLine(MeetingsViewModel* model, QWidget* parent);

  QSize sizeHint() const override;
  int offset() const { return m_offset; }
  void setOffset(int offset);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MeetingsViewModel* m_model;
  int m_offset = 0;
};

class ScheduleScrollArea : public MScrollArea {
 public:
  ScheduleScrollArea(MeetingsViewModel* model, ScheduleGridWidget* grid, QWidget* parent);

  ScheduleGridWidget* grid() const { return m_grid; }
  // Brings the model's current time to the middle of the viewport, keeping the horizontal position.
  void scrollToCurrentTime();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  MeetingsViewModel* m_model;
  ScheduleGridWidget* m_grid;
};

}  // namespace meetings_view_impl
