#pragma once
// Shows or hides the room's side bar: in the single-room and split layouts it flips the room's
// stored side-bar-shown flag (the room widget follows the profile update); in the carousel layout
// it opens a new side bar page. Hidden while no side bar view is registered.
#include "view_util/InteractiveAction.h"

class CarouselWidget;

namespace room_widget_impl {

class RoomWidgetImpl;

class ToggleRoomSidebarAction : public InteractiveAction {
 public:
  ToggleRoomSidebarAction(RoomWidgetImpl* roomWidget, QObject* parent);

  void refresh() override;
  void onTriggered() override;

 private:
  CarouselWidget* findCarousel() const;

  RoomWidgetImpl* m_roomWidget;
};

}  // namespace room_widget_impl
