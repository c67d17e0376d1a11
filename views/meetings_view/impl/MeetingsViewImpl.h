#pragma once
// The meetings view: the tool bar above the day header, the hour labels left of the scrolled grid,
// placed by hand and kept in step with the scroll bars, the period and the screen's resolution.
#include <QPointer>
#include <QSize>

#include "look/DpiInfo.h"
#include "views/meetings_view/MeetingsView.h"

class QWindow;

namespace meetings_view_impl {

class MeetingsToolBar;
class MeetingsViewModel;
class ScheduleGridWidget;
class ScheduleHeader;
class ScheduleScrollArea;
class ScheduleTimeLine;

class MeetingsViewImpl : public MeetingsView {
 public:
  static MeetingsViewImpl* createInstance(ViewContext* context, QWidget* parent);
  static QString captionText();

  MeetingsViewImpl(ViewContext* context, QWidget* parent);
  ~MeetingsViewImpl() override;

  MeetingsViewModel* model() const { return m_model; }
  MeetingsToolBar* toolBar() const { return m_toolBar; }
  ScheduleHeader* header() const { return m_header; }
  ScheduleTimeLine* timeLine() const { return m_timeLine; }
  ScheduleGridWidget* grid() const { return m_grid; }
  ScheduleScrollArea* scrollArea() const { return m_scrollArea; }

  void onPeriodChanged();
  void onScreenChanged();
  void layoutWidgets();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void followWindowScreen();

  MeetingsViewModel* m_model;
  MeetingsToolBar* m_toolBar;
  ScheduleHeader* m_header;
  ScheduleTimeLine* m_timeLine;
  ScheduleGridWidget* m_grid;
  ScheduleScrollArea* m_scrollArea;
  DpiInfo m_dpiInfo;
  QSize m_laidOutSize{-1, -1};
  bool m_isInLayout = false;
  QPointer<QWindow> m_followedWindow;
};

}  // namespace meetings_view_impl
