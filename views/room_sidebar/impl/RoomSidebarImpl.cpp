/*
 * Builds the side bar of one room and registers the factories through which the room's view and
 * the shell make it and the user tile. The constructor looks the room up and stacks the parts: a
 * tool bar if a carousel is among the ancestors, then the user pane of a public room or the other
 * participant's card. The card joins a summary, with tile and contact labels, to a column of
 * actions. Parents are passed down at construction, both for Qt's ownership and because the search
 * for the carousel walks the parent chain. Afterwards the window title still follows the room's
 * display name.
 */
#include "views/room_sidebar/impl/RoomSidebarImpl.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "model/RoomDisplayNameWatcher.h"
#include "model_types/Room.h"
#include "view_util/MenuMaker.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/call_actions/CallAction.h"
#include "views/call_actions/SendNudgeAction.h"
#include "views/in_room_user_pane/InRoomUserPane.h"
#include "views/in_room_user_widget/InRoomUserWidget.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/user_actions/UserAccountSettingsContextMenuAction.h"
#include "views/user_actions/UserActions.h"
#include "views/user_view_kit/UserLabels.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

RoomSidebar* RoomSidebar::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent) {
  return new room_sidebar_impl::RoomSidebarImpl(roomId, viewContext, parent);
}

namespace room_sidebar {

// Must run before a room's view is built, since that view finds its side bar only through the
// slot. The lambdas capture nothing and so depend on no object's lifetime; a second call just
// replaces them with equal ones.
void registerRoomSidebar() {
  RoomWidgetSlots::instance().roomSidebar = [](qint64 roomId, ViewContext* viewContext, QWidget* parent) -> QWidget* {
    return RoomSidebar::createImpl(roomId, viewContext, parent);
  };
  ShellPlugins::instance().inRoomUserWidget = [](qint64 userId, qint64 roomId, ViewContext* viewContext,
                                                 QWidget* parent) -> QWidget* {
    return InRoomUserWidget::createImpl(userId, roomId, viewContext, parent);
  };
}

}  // namespace room_sidebar

namespace room_sidebar_impl {

namespace {

// Starts at the parent, so the widget itself is not considered and the nearest carousel wins. The
// answer holds for the parent chain at the time of the call: a side bar built without a parent and
// put into a carousel later gets no tool bar.
CarouselWidget* sidebarCarouselOf(const QWidget* widget) {
  for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* carousel = qobject_cast<CarouselWidget*>(ancestor)) return carousel;
  }
  return nullptr;
}

// The watcher is a child of the tile and the tile is the context of both connections, so
// everything ends with the tile. The menu maker is fetched at each click instead of being
// captured, because the view context may have none; the click then does nothing.
void connectUserInRoomMenus(QWidget* tile, qint64 userId, qint64 roomId, ViewContext* viewContext) {
  auto* watcher = new MouseClickWatcher(tile);
  QObject::connect(watcher, &MouseClickWatcher::leftButtonClicked, tile, [viewContext, userId, roomId] {
    if (MenuMaker* menuMaker = viewContext->menuMaker()) menuMaker->popupUserInRoomMenuPane(userId, roomId);
  });
  QObject::connect(watcher, &MouseClickWatcher::rightButtonClicked, tile, [viewContext, userId, roomId] {
    if (MenuMaker* menuMaker = viewContext->menuMaker()) menuMaker->popupUserInRoomContextMenu(userId, roomId);
  });
  tile->setCursor(Qt::PointingHandCursor);
}

}  // namespace

// ---- RoomSidebarImpl

RoomSidebarImpl::RoomSidebarImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : RoomSidebar(parent), m_roomId(roomId), m_viewContext(viewContext) {
  const Room room = viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId);
  // An unknown room leaves a pane with no layout, title or watcher; it still paints its background
  // and left edge.
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // RoomSideBarToolBar logs an error and stays empty outside a carousel, hence the same search
  // here first. It takes the parent it is given, this side bar, for the page that its back button
  // removes.
  if (sidebarCarouselOf(this)) layout->addWidget(new RoomSideBarToolBar(roomId, viewContext, this));
  if (room.roomType() == RoomType::Public)
    layout->addWidget(InRoomUserPane::createImpl(roomId, viewContext, this));
  else
    layout->addWidget(new UserInfoPane(peerUserId(), roomId, viewContext, this));

  Model* model = viewContext->model();
  setWindowTitle(model->roomDisplayName(roomId));
  // The watcher reports later changes only, so the title is also set once above. With this as
  // context the updates stop when the side bar is destroyed.
  connect(RoomDisplayNameWatcher::instance(roomId, model), &RoomDisplayNameWatcher::changed, this,
          [this] { setWindowTitle(m_viewContext->model()->roomDisplayName(m_roomId)); });
}

qint64 RoomSidebarImpl::peerUserId() const {
  // Works on a local set, so removing my user does not touch the engine's relations. If my id is
  // 7, {7, 9} gives 9, while {7} leaves nobody and {7, 9, 12} leaves two, and both give -1.
  FlatSet<qint64> userIds = m_viewContext->model()->engine()->userToRoomRelationEngine()->userIdsByRoomId(m_roomId);
  userIds.remove(m_viewContext->model()->myUserId());
  return userIds.size() == 1 ? *userIds.begin() : -1;
}

QSize RoomSidebarImpl::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(320, 416)); }

// The fill comes first, as it would otherwise cover the edge line that sets the pane off from the
// messages.
void RoomSidebarImpl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const MPalette* palette = MPalette::instance(this);
  painter.fillRect(rect(), palette->bg(2));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::LeftEdge, &painter);
}

// ---- RoomSideBarToolBar

RoomSideBarToolBar::RoomSideBarToolBar(qint64 roomId, ViewContext* viewContext, QWidget* parent) : QWidget(parent) {
  // Found through the parent already handed to the QWidget base. The back button's lambda keeps
  // this pointer, which relies on the page staying inside the carousel for as long as the button
  // lives.
  CarouselWidget* carousel = sidebarCarouselOf(this);
  if (!carousel) {
    qCritical().noquote() << "This RoomSideBarToolBar only makes sense within a CarouselWidget";
    return;
  }
  const DpiInfo dpiInfo(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(2), dpiInfo.dipToLogicalY(2), dpiInfo.dipToLogicalX(2),
                             dpiInfo.dipToLogicalY(2));
  auto* backButton = new MButton(Glyphs::arrowLeft(), this);
  backButton->setStyle(MButtonStyleLightLarge::global());
  layout->addWidget(backButton, 0, Qt::AlignVCenter);
  layout->addWidget(new RoomDisplayNameLabel(roomId, viewContext->model(), this), 0, Qt::AlignVCenter);
  // Tested twice: the slot may be unfilled, and a filled one may still return null. The host
  // passed is the parent, not this bar, so that the overlay opens over the whole side bar.
  if (const auto& createIntercomButton = RoomWidgetSlots::instance().intercomButton) {
    if (QWidget* intercomButton = createIntercomButton(roomId, viewContext, parent, this))
      layout->addWidget(intercomButton, 0, Qt::AlignVCenter);
  }
  QWidget* page = parent;
  connect(
      backButton, &MButton::clicked, backButton,
      [carousel, page] {
        // Slide first, while the page still exists. The page contains the very button whose click
        // is being handled, so it is deleted later from the event loop; a plain delete would
        // destroy the sender inside its own signal.
        carousel->slideBackward();
        page->deleteLater();
      },
      Qt::DirectConnection);
}

// ---- UserInfoPane, UserSummaryWidget, UserActionsWidget

UserInfoPane::UserInfoPane(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new UserSummaryWidget(userId, roomId, viewContext, this));
  layout->addWidget(new UserActionsWidget(userId, roomId, viewContext, this));
  // Takes up the spare height, so summary and actions keep together at the top.
  layout->addStretch(1);
}

UserSummaryWidget::UserSummaryWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent) {
  // resizeEvent uses m_tile and the layout without checking them, so both have to be set up in
  // this constructor.
  m_tile = InRoomUserWidget::createImpl(userId, roomId, viewContext, this);
  const DpiInfo dpiInfo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(2), dpiInfo.dipToLogicalY(2), dpiInfo.dipToLogicalX(2),
                             dpiInfo.dipToLogicalY(2));
  layout->addWidget(m_tile, 0, Qt::AlignCenter);
  connectUserInRoomMenus(m_tile, userId, roomId, viewContext);
  auto* labels = new QVBoxLayout();
  labels->setContentsMargins(dpiInfo.dipToLogicalX(4), dpiInfo.dipToLogicalY(4), dpiInfo.dipToLogicalX(4),
                             dpiInfo.dipToLogicalY(4));
  labels->addWidget(new UserJobTitleLabel(userId, viewContext, this));
  labels->addWidget(new UserEmailAddressLabel(userId, viewContext, this));
  labels->addWidget(new UserPhoneNumberLabel(userId, viewContext, this));
  layout->addLayout(labels);
}

void UserSummaryWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QMargins margins = layout()->contentsMargins();
  const DpiInfo dpiInfo(this);
  const int available = width() - margins.left() - margins.right();
  // With one logical pixel per dip the margins take 2 on each side: a width of 200 gives a tile of
  // 196, 320 gives 316 and is cut to 256, and 10 gives 6 and is raised to 16. The height plays no
  // part.
  const int side = std::clamp(available, dpiInfo.dipToLogicalX(16), dpiInfo.dipToLogicalX(256));
  m_tile->setFixedSize(side, side);
}

UserActionsWidget::UserActionsWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent) {
  const Room room = viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 15, 0, 15);
  // The list order is the order on screen. The profile action comes from the UserActions instance
  // and is not parented here; the ones made with new belong to this widget and go with it.
  QList<QAction*> actions{UserActions::instance(userId, viewContext)->openUserProfileAction(),
                          new UserAccountSettingsContextMenuAction(userId, viewContext, this)};
  // A private room thus shows four entries and a public one three, without the call.
  if (room.roomType() != RoomType::Public) actions << new CallAction(userId, roomId, viewContext, this);
  actions << new SendNudgeAction(userId, roomId, viewContext, this);
  for (QAction* action : actions) layout->addWidget(new ActionWidget(action, this));
}

}  // namespace room_sidebar_impl
