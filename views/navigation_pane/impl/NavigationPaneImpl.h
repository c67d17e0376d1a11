#pragma once
// The column beside the room view: from top to bottom the own user's pane and the pane's tool bar
// (both of later components; their places stay empty until then) and the rooms pile.
#include "app/shell_plugins/NavigationPane.h"

class QPaintEvent;
class ViewContext;

namespace navigation_pane_impl {

class RoomsPileWidget;

class NavigationPaneImpl : public NavigationPane {
  Q_OBJECT

 public:
  NavigationPaneImpl(ViewContext* viewContext, QWidget* parent);
  ~NavigationPaneImpl() override;

  RoomsPileWidget* roomsPileWidget() const { return m_roomsPileWidget; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RoomsPileWidget* m_roomsPileWidget = nullptr;
};

}  // namespace navigation_pane_impl
