/*
 * Chooses one child picture by the type of the room, lets a layout stretch it over the whole
 * widget, and turns clicks into room menus through a click watcher. The choice is made once, in
 * the constructor, from what the engine knows at that time.
 */
#include "views/room_widget/impl/room_tool_bar/RoomPictureWidget.h"

#include <QDebug>
#include <QHBoxLayout>

#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "view_util/MenuMaker.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

namespace room_widget_impl {

RoomPictureWidget::RoomPictureWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_viewContext(viewContext) {
  Engine* engine = viewContext->model()->engine();
  const Room room = engine->roomEngine()->findRoomByRoomId(roomId);
  // An unknown room leaves a bare widget: no layout, no click watcher and no hand cursor.
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (room.roomType() == RoomType::Public) {
    auto* picture = new PublicRoomPictureWidget(roomId, viewContext, this);
    picture->setPaddingInDip(4);
    m_picture = picture;
  } else {
    FlatSet<qint64> userIds = engine->userToRoomRelationEngine()->userIdsByRoomId(roomId);
    // Without the user's own id one member should remain: {7, 9} seen by user 7 leaves {9}. If
    // none or several remain, no picture is made, but the clicks below still open the menus.
    userIds.remove(viewContext->model()->myUserId());
    if (userIds.size() == 1) {
      auto* picture = new UserPictureWidget(*userIds.begin(), roomId, viewContext, this);
      UserPictureOptions options = picture->userPictureOptions();
      options.m_paddingInDip = 4;
      // Round: the radius is the picture's height before the tool bar fixes its size.
      options.m_cornerRadiusInDip = picture->height();
      picture->setUserPictureOptions(options);
      m_picture = picture;
    } else {
      qCritical().noquote() << "userIds.count() != 1";
    }
  }
  if (m_picture) layout->addWidget(m_picture);

  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, [this] {
    // The menu maker is asked for at each click and not kept; while there is none, the click does
    // nothing.
    if (MenuMaker* menuMaker = m_viewContext->menuMaker()) menuMaker->popupRoomMenuPane(m_roomId);
  });
  connect(watcher, &MouseClickWatcher::rightButtonClicked, this, [this] {
    if (MenuMaker* menuMaker = m_viewContext->menuMaker()) menuMaker->popupRoomContextMenu(m_roomId);
  });
  setCursor(Qt::PointingHandCursor);
}

RoomPictureWidget::~RoomPictureWidget() = default;

}  // namespace room_widget_impl
