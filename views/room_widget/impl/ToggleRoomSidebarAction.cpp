/*
 * Drives one button from two inputs: whether a CarouselWidget is among the action's QObject
 * ancestors, and the shown flag in the room's stored prefs. refresh() turns them into icon and
 * text; onTriggered() reads both again and either adds a page or saves the flipped flag. Neither
 * input is kept in a field, so the two methods agree only because both look them up the same way.
 */
#include "views/room_widget/impl/ToggleRoomSidebarAction.h"

#include "config/Profile.h"
#include "engine/permission_watchers/UiCanSeeRoomSidebarPermissionWatcher.h"
#include "model/Model.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/Resources.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/Texts.h"
#include "widgets/carousel_widget/CarouselWidget.h"

namespace room_widget_impl {

ToggleRoomSidebarAction::ToggleRoomSidebarAction(RoomWidgetImpl* roomWidget, QObject* parent)
    : InteractiveAction(roomWidget->viewContext(), parent), m_roomWidget(roomWidget) {
  Model* model = roomWidget->viewContext()->model();
  setPermissionWatcher(
      new UiCanSeeRoomSidebarPermissionWatcher(roomWidget->roomId(), model->myUserId(), model->engine(), this));
  // Gives the button its icon and text before the first trigger; it reads m_roomWidget, which is
  // already set here.
  refresh();
}

// Climbs the QObject parents starting at the action's own, so the parent passed to the constructor
// decides which layout is seen. Returns null outside a carousel.
CarouselWidget* ToggleRoomSidebarAction::findCarousel() const {
  for (QObject* object = parent(); object; object = object->parent()) {
    if (auto* carousel = qobject_cast<CarouselWidget*>(object)) return carousel;
  }
  return nullptr;
}

void ToggleRoomSidebarAction::refresh() {
  // The base class goes first, so that the hiding below has the last word on visibility.
  InteractiveAction::refresh();
  // Without a side bar view the button would change a flag that nothing shows.
  if (!RoomWidgetSlots::instance().roomSidebar) setVisible(false);
  const Resources& resources = Resources::global();
  if (findCarousel()) {
    setSvgIcon(resources.m_showRoomSidebarIcon);
    setText(texts::roomSidebar());
    return;
  }
  const bool isShown = MainWidgetUiConfig::getFrom(viewContext()->profile())
                           .roomWidgetPrefs(m_roomWidget->roomId())
                           .isRoomSidebarVisible();
  setSvgIcon(isShown ? resources.m_hideRoomSidebarIcon : resources.m_showRoomSidebarIcon);
  setText(isShown ? texts::hideRoomSidebar() : texts::showRoomSidebar());
}

void ToggleRoomSidebarAction::onTriggered() {
  const auto& factory = RoomWidgetSlots::instance().roomSidebar;
  if (!factory) return;
  const qint64 roomId = m_roomWidget->roomId();
  if (CarouselWidget* carousel = findCarousel()) {
    QWidget* sidebar = factory(roomId, viewContext(), carousel);
    if (!sidebar) return;
    carousel->addWidget(sidebar);
    carousel->setCurrentWidget(sidebar);
    return;
  }
  Profile* profile = viewContext()->profile();
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
  const RoomWidgetPrefs old = config.roomWidgetPrefs(roomId);
  // The prefs are replaced as a whole, so the geometry, picture quality and width are carried over
  // from the old value. Only the flag changes: true is stored as false and the reverse.
  config.setRoomWidgetPrefs(RoomWidgetPrefs(roomId, old.screenSharingFrameGeometry(), old.screenSharingPictureQuality(),
                                            !old.isRoomSidebarVisible(), old.roomSidebarWidthInDip()));
  config.saveTo(profile);
  // Has to follow saveTo(), because it reads the flag back from the profile.
  refresh();
}

}  // namespace room_widget_impl
