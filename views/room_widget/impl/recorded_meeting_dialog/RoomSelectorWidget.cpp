/*
 * Builds a scrolling list with one clickable row for each room found for the current user and
 * reports the id of the chosen one. The rooms are read from the room engine once, in the
 * constructor, so later changes to them do not alter a selector that is already open. A click goes
 * from the row's clicked signal to its onClicked, which adds the room id, and from there straight
 * on to the selector's roomSelected.
 */
#include "views/room_widget/impl/recorded_meeting_dialog/RoomSelectorWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model/ModelUtil.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/User.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/Texts.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"

namespace room_widget_impl::recorded_meeting_dialog {

RoomSelectorWidget::RoomSelectorWidget(ViewContext* viewContext, QWidget* parent)
    : MScrollArea(nullptr, parent), m_viewContext(viewContext) {
  auto* content = new QWidget();
  setWidget(content);
  setWidgetResizable(true);
  setWindowTitle(texts::selectRoom());

  Model* model = viewContext->model();
  const RoomSet rooms = model->engine()->roomEngine()->roomsByUserId(model->myUserId());
  const DpiInfo dpiInfo(this);
  const int margin = dpiInfo.dipToLogicalX(4);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(margin);
  // A row that discards itself while it is constructed is still connected and added here. Being
  // hidden it takes no room in the layout, and it leaves the layout when its deferred deletion
  // runs.
  for (const Room& room : rooms) {
    auto* item = new RoomItemWidget(viewContext, room.roomId(), content);
    connect(item, &RoomItemWidget::selected, this, &RoomSelectorWidget::roomSelected);
    layout->addWidget(item);
  }
  layout->addStretch();
}

// Where one dip is one logical pixel and the frame is 1 wide, rows of 180 x 900 give 182 x 902,
// which becomes 260 x 400: the width has a lower limit, the height an upper one.
QSize RoomSelectorWidget::sizeHint() const {
  const DpiInfo dpiInfo(this);
  const QSize content = widget() ? widget()->sizeHint() : QSize();
  const int margins = 2 * frameWidth();
  return QSize(std::max(content.width() + margins, dpiInfo.dipToLogicalX(260)),
               std::min(content.height() + margins, dpiInfo.dipToLogicalY(400)));
}

RoomItemWidget::RoomItemWidget(ViewContext* viewContext, qint64 roomId, QWidget* parent)
    : ClickableWidgetBase(parent), m_viewContext(viewContext), m_roomId(roomId) {
  Model* model = viewContext->model();
  const Room room = model->engine()->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    discard();
    return;
  }
  QWidget* picture = nullptr;
  if (room.roomType().value() == RoomType::Public) {
    auto* roomPicture = new PublicRoomPictureWidget(roomId, viewContext, this);
    roomPicture->setPaddingInDip(0);
    picture = roomPicture;
  } else {
    const User peer = ModelUtil::privateRoomPeer(roomId, model);
    if (peer.isNull()) {
      discard();
      return;
    }
    auto* userPicture = new StaticUserPictureWidget(peer.userId(), viewContext, this);
    userPicture->setImageMargins(QMargins());
    picture = userPicture;
  }
  const DpiInfo dpiInfo(this);
  picture->setFixedSize(dpiInfo.dipToLogicalX(40), dpiInfo.dipToLogicalY(40));
  auto* label = new RoomDisplayNameLabel(roomId, model, this);

  const int margin = dpiInfo.dipToLogicalX(5);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(dpiInfo.dipToLogicalX(8));
  layout->addWidget(picture, 0, Qt::AlignVCenter);
  layout->addWidget(label, 1, Qt::AlignVCenter);
  connect(this, &ClickableWidgetBase::clicked, this, &RoomItemWidget::onClicked);
}

// Called from the constructor, so the deletion has to wait for the event loop: the selector goes
// on using the pointer after the constructor returns.
void RoomItemWidget::discard() {
  hide();
  deleteLater();
}

void RoomItemWidget::onClicked() { emit selected(m_roomId); }

}  // namespace room_widget_impl::recorded_meeting_dialog

#include "views/room_widget/impl/recorded_meeting_dialog/moc_RoomSelectorWidget.cpp"
