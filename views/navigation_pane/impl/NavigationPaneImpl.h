#pragma once
// The column beside the room view: from top to bottom the own user's pane (of a later component;
// its place stays empty until then), the pane's tool bar and the rooms pile.
#include "view_util/shell_plugins/NavigationPane.h"

class QPaintEvent;
class ViewContext;

namespace navigation_pane_impl {

class NavigationPaneToolBar;
class RoomHistoryWatcher;
class RoomsPileWidget;

class NavigationPaneImpl : public NavigationPane {
  Q_OBJECT

 public:
  NavigationPaneImpl(ViewContext* viewContext, QWidget* parent);
  ~NavigationPaneImpl() override;

  RoomsPileWidget* roomsPileWidget() const { return m_roomsPileWidget; }
  NavigationPaneToolBar* toolBar() const { return m_toolBar; }
  RoomHistoryWatcher* roomHistoryWatcher() const { return m_roomHistoryWatcher; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RoomsPileWidget* m_roomsPileWidget = nullptr;
  NavigationPaneToolBar* m_toolBar = nullptr;
  RoomHistoryWatcher* m_roomHistoryWatcher = nullptr;
};

}  // namespace navigation_pane_impl
