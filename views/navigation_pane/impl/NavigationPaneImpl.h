#pragma once
// The column beside the room view: from top to bottom the own user's pane, the pane's tool bar and
// the rooms pile.
#include "view_util/shell_plugins/NavigationPane.h"

class QPaintEvent;
class ViewContext;

namespace navigation_pane_impl {

class MyUserPane;
class NavigationPaneToolBar;
class RoomHistoryWatcher;
class RoomsPileWidget;

class NavigationPaneImpl : public NavigationPane {
  Q_OBJECT

 public:
  NavigationPaneImpl(ViewContext* viewContext, QWidget* parent);
  ~NavigationPaneImpl() override;

  MyUserPane* myUserPane() const { return m_myUserPane; }
  NavigationPaneToolBar* toolBar() const { return m_toolBar; }
  RoomsPileWidget* roomsPileWidget() const { return m_roomsPileWidget; }
  RoomHistoryWatcher* roomHistoryWatcher() const { return m_roomHistoryWatcher; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MyUserPane* m_myUserPane = nullptr;
  NavigationPaneToolBar* m_toolBar = nullptr;
  RoomsPileWidget* m_roomsPileWidget = nullptr;
  RoomHistoryWatcher* m_roomHistoryWatcher = nullptr;
};

}  // namespace navigation_pane_impl
