#pragma once
// Room widgets and a room list that record what the layouts ask of them, registered in the
// shell's table of views for the time of one test.
#include <QList>

#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/shell_plugins/NavigationPane.h"
#include "view_util/shell_plugins/RoomWidget.h"
#include "view_util/shell_plugins/ShellPlugins.h"

namespace ui_scheme_widget_test {

class RecordingRoomWidget : public RoomWidget {
 public:
  RecordingRoomWidget(qint64 roomId, QWidget* parent) : RoomWidget(parent), m_roomId(roomId) {
    setFocusPolicy(Qt::StrongFocus);
  }

  qint64 roomId() const override { return m_roomId; }
  void onAfterShow(const ShowRoomWidgetSpec& roomToShow) override { shownFor.append(roomToShow); }
  void scrollToFirstUnreadTextMessage() override { ++scrollsToFirstUnread; }

  QList<ShowRoomWidgetSpec> shownFor;
  int scrollsToFirstUnread = 0;

 private:
  qint64 m_roomId;
};

class RecordingNavigationPane : public NavigationPane {
 public:
  using NavigationPane::NavigationPane;
};

// Fills the table while it lives and empties it again.
class RecordingViews {
 public:
  RecordingViews() {
    ShellPlugins::instance().roomWidget = [](qint64 roomId, ViewContext*, QWidget* parent) -> RoomWidget* {
      return new RecordingRoomWidget(roomId, parent);
    };
    ShellPlugins::instance().navigationPane = [](ViewContext*, QWidget* parent) -> NavigationPane* {
      return new RecordingNavigationPane(parent);
    };
  }
  ~RecordingViews() {
    ShellPlugins::instance().roomWidget = nullptr;
    ShellPlugins::instance().navigationPane = nullptr;
  }
};

inline RecordingRoomWidget* recording(QWidget* widget) { return dynamic_cast<RecordingRoomWidget*>(widget); }

}  // namespace ui_scheme_widget_test
