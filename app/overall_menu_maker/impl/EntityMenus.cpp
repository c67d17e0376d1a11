/*
 * Builds the context menus and the panes of rooms, users and users in rooms. One static
 * determineActions() per kind picks the actions from the engine's present state: the context menu
 * lists them as rows, and the pane puts the same list into a MenuPaneToolBar whose last button
 * opens that context menu. Failed lookups are logged and lead to emptier menus. The parent handed
 * to determineActions() owns the actions made for that one menu. The panes of a user and of a user
 * in a room also watch their entity and delete themselves, which takes the surrounding menu along.
 */
#include "app/overall_menu_maker/impl/EntityMenus.h"

#include <QAction>
#include <QDebug>
#include <QGridLayout>
#include <QVBoxLayout>
#include <functional>

#include "app/overall_menu_maker/impl/Msg.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/UserToRoomRelationWatcher.h"
#include "engine/entity_watchers/UserWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model/ModelUtil.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserStatus.h"
#include "model_types/UserToRoomRelation.h"
#include "view_util/CoreActions.h"
#include "view_util/EntityAccents.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/InRoomUserWidgetFactory.h"
#include "views/call_actions/CallAction.h"
#include "views/call_actions/SendNudgeAction.h"
#include "views/permissions_dialog/ShowPermissionsAction.h"
#include "views/private_chat_actions/PrivateChatActions.h"
#include "views/room_actions/RoomActions.h"
#include "views/room_actions/ShowRoomOptionsDialogAction.h"
#include "views/user_actions/UserAccountSettingsContextMenuAction.h"
#include "views/user_actions/UserActions.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "views/user_to_room_actions/UserToRoomActions.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace overall_menu_maker_impl {

namespace {

// The sizes are in dip and pass through DpiInfo at the place of use, with the widget concerned,
// before they reach a layout.
constexpr int kPaneMarginInDip = 8;
constexpr int kPaneMinimumSideInDip = 140;
constexpr int kToolBarSpacingInDip = 4;
// Divisor and modulus of the cell computation in relayout().
constexpr int kToolBarColumns = 5;

Engine* engineOf(ViewContext* viewContext) { return viewContext->model()->engine(); }

qint64 myUserIdOf(ViewContext* viewContext) { return viewContext->model()->myUserId(); }

// The three lookups log a missing entity in the engine's own words.
Room findRoomOrLog(qint64 roomId, ViewContext* viewContext) {
  // A missing room comes back as a null Room value, so callers test isNull() and need no pointer
  // check.
  Room room = engineOf(viewContext)->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
  return room;
}

User findUserOrLog(qint64 userId, ViewContext* viewContext) {
  User user = engineOf(viewContext)->userEngine()->findUserByUserId(userId);
  if (user.isNull()) qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
  return user;
}

bool isMemberOrLog(qint64 userId, qint64 roomId, ViewContext* viewContext) {
  const UserToRoomRelation relation =
      engineOf(viewContext)->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId);
  if (relation.isNull()) qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(userId, roomId);
  return !relation.isNull();
}

void accent(const EntityType& type, qint64 entityId, ViewContext* viewContext, QObject* accenter) {
  EntityAccents::instance(viewContext)->registerEntityAccenter(type, entityId, accenter);
}

// The pane sits alone in a centred menu; a pane that closes itself takes its menu along.
MMenu* popupPane(AbstractMenuPane* pane, ViewContext* viewContext, bool menuEndsWithPane) {
  QWidget* host = viewContext->hostWidgetForPopupIn();
  auto* menu = new MMenu(host);
  menu->addWidget(pane);
  // The pane's destroyed signal comes while the pane is still being torn down, so deleteLater()
  // only queues the end of the menu instead of deleting it in the middle of that.
  if (menuEndsWithPane) QObject::connect(pane, &QObject::destroyed, menu, &QObject::deleteLater);
  menu->setCenterAligned(true);
  menu->popupIn(host);
  return menu;
}

// The pane's actions are made with the tool bar as their parent; the last button opens the
// matching context menu.
MenuPaneToolBar* createToolBar(QWidget* pane, const std::function<QList<QAction*>(QObject* parent)>& determineActions,
                               const QString& moreText, const std::function<void()>& popupContextMenu) {
  auto* toolBar = new MenuPaneToolBar(pane);
  toolBar->addActions(determineActions(toolBar));
  auto* more = new MAction(Glyphs::threeDotMenu(), moreText, toolBar);
  // The lambda copies the function object, because the reference parameter is gone by the time the
  // button is pressed. With the tool bar as context the connection ends together with the bar.
  QObject::connect(more, &QAction::triggered, toolBar, [popupContextMenu] { popupContextMenu(); });
  toolBar->addAction(more);
  return toolBar;
}

// With no margins the picture reaches the edges of the pane. The tool bar gets its own inset
// through setToolBarMargins(); the room pane does it the other way round and puts the margins on
// its layout.
QVBoxLayout* createPaneLayoutWithoutMargins(QWidget* pane) {
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

void setToolBarMargins(MenuPaneToolBar* toolBar) {
  toolBar->setContentsMargins(DpiInfo(toolBar).dipToLogicalMargins(kPaneMarginInDip));
}

// "More..." is written the same in every language.
QString moreWithFullStops() { return QStringLiteral("More..."); }

}  // namespace

// ---- room ----

RoomContextMenu::RoomContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent) : MMenu(parent) {
  // A room shown as Lobby with the id 42 gets the title "Lobby #42". The title is added before the
  // actions are determined, so it is there even if no action follows.
  addTitle(viewContext->model()->roomDisplayName(roomId) + QStringLiteral(" #") + QString::number(roomId));
  const QList<QList<QAction*>> sections = determineActions(roomId, viewContext, this);
  for (qsizetype i = 0; i < sections.size(); ++i) {
    // Sections are opened between groups only: two groups give one beginSection(), before the
    // second, and an empty result gives none.
    if (i > 0) beginSection();
    addActions(sections.at(i), Qt::Vertical);
  }
  accent(EntityType::Room, roomId, viewContext, this);
}

RoomContextMenu* RoomContextMenu::popup(qint64 roomId, ViewContext* viewContext) {
  // The host is both the parent of the menu and the widget it pops up in.
  QWidget* host = viewContext->hostWidgetForPopupIn();
  auto* menu = new RoomContextMenu(roomId, viewContext, host);
  menu->popupIn(host);
  return menu;
}

// The order of the lists is the order on the screen, for the rows of the context menu as well as
// for the buttons of the pane. Functions that take parent make a new action for this one menu; the
// accessors of roomActions take none.
QList<QList<QAction*>> RoomContextMenu::determineActions(qint64 roomId, ViewContext* viewContext, QObject* parent) {
  const qint64 myUserId = myUserIdOf(viewContext);
  // My own membership is tested before the room: without it there are no actions even if the room
  // itself is known, and only one failure is logged.
  if (!isMemberOrLog(myUserId, roomId, viewContext)) return {};
  const Room room = findRoomOrLog(roomId, viewContext);
  if (room.isNull()) return {};
  const bool isPublic = room.roomType() == RoomType::Public;
  RoomActions* roomActions = RoomActions::instance(roomId, viewContext);
  UserToRoomActions* membership = UserToRoomActions::instance(viewContext);
  QList<QAction*> first{membership->createToggleRoomPinnedAction(roomId, parent),
                        membership->createToggleRoomArchivedAction(roomId, parent),
                        membership->createToggleRoomNotificationsAction(roomId, parent),
                        roomActions->sendFilesIntoRoomAction()};
  if (isPublic) {
    // Leaving a room is the removal of a user with my own id, so it needs no action of its own.
    first.append({roomActions->copyRoomLinkAction(), roomActions->renamePublicRoomAction(),
                  membership->createRemoveUserFromPublicRoomAction(myUserId, roomId, parent)});
  }
  // Stands outside the blocks for public rooms because it is listed for both kinds of room. Its
  // position between them is why those blocks are two.
  first.append(membership->createAddRemovePublicRoomUsersAction(roomId, parent));
  if (isPublic) {
    first.append(ShowPermissionsAction::createForCommonToAllInSpecificPublicRoom(roomId, viewContext, parent));
    first.append(ShowRoomOptionsDialogAction::create(roomId, viewContext, parent));
  }
  // The result is empty for a public room, so it can be appended without another test of the type.
  first.append(determinePrivateRoomActions(roomId, viewContext, parent));
  first.append(roomActions->clonePublicRoomAction());
  // Clearing the history and deleting the room form a second section, set apart from the everyday
  // actions.
  return {first, {roomActions->clearChatHistoryAction(), roomActions->deleteRoomAction()}};
}

// This can be called on its own, so it looks the room up again and does not rely on the checks of
// determineActions().
QList<QAction*> RoomContextMenu::determinePrivateRoomActions(qint64 roomId, ViewContext* viewContext,
                                                             QObject* parent) {
  const Room room = findRoomOrLog(roomId, viewContext);
  if (room.isNull() || room.roomType() == RoomType::Public) return {};
  const User peer = ModelUtil::privateRoomPeer(roomId, viewContext->model());
  if (peer.isNull()) return {};
  const qint64 peerId = peer.userId();
  // The profile action comes from the UserActions of the peer, while the other three are new
  // objects on every call. The call and the nudge need the room as well as the peer.
  return {UserActions::instance(peerId, viewContext)->openUserProfileAction(),
          new UserAccountSettingsContextMenuAction(peerId, viewContext, parent),
          new CallAction(peerId, roomId, viewContext, parent), new SendNudgeAction(peerId, roomId, viewContext, parent)};
}

// ---- user ----

UserContextMenu::UserContextMenu(qint64 userId, ViewContext* viewContext, QWidget* parent) : MMenu(parent) {
  // An unknown user leaves the menu without title and rows, yet it is still registered as an
  // accenter and can be popped up.
  const User user = findUserOrLog(userId, viewContext);
  if (!user.isNull()) {
    addTitle(user.displayNameWithUserName());
    addActions(determineActions(userId, viewContext, this), Qt::Vertical);
  }
  accent(EntityType::User, userId, viewContext, this);
}

UserContextMenu* UserContextMenu::popup(qint64 userId, ViewContext* viewContext) {
  QWidget* host = viewContext->hostWidgetForPopupIn();
  auto* menu = new UserContextMenu(userId, viewContext, host);
  menu->popupIn(host);
  return menu;
}

// Does not look the user up, unlike the functions for rooms and for users in rooms. The context
// menu checks the user before it calls this; the pane takes the list as it comes.
QList<QAction*> UserContextMenu::determineActions(qint64 userId, ViewContext* viewContext, QObject* parent) {
  UserActions* userActions = UserActions::instance(userId, viewContext);
  QList<QAction*> actions{userActions->openUserProfileAction(), userActions->copyUserLinkAction()};
  actions.append(userActions->userAccountSettingsActions());
  actions.append(ShowPermissionsAction::createForIndividualInGlobalScope(userId, viewContext, parent));
  // The action shows my own sessions, so it appears only in the menu on myself: with my id 7 it is
  // there for userId 7 and absent for userId 8.
  if (userId == myUserIdOf(viewContext)) actions.append(viewContext->coreActions()->showMyUserSessionsAction());
  return actions;
}

// ---- user in room ----

UserInRoomContextMenu::UserInRoomContextMenu(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                             QWidget* parent)
    : MMenu(parent) {
  // The room is looked up first, and the user only if the room is known, so a missing room logs
  // one message and not two.
  const bool isKnown = !findRoomOrLog(roomId, viewContext).isNull();
  const User user = isKnown ? findUserOrLog(userId, viewContext) : User();
  if (!user.isNull()) {
    addTitle(user.displayNameWithUserName() + QStringLiteral(" #") + QString::number(userId));
    addActions(determineActions(userId, roomId, viewContext, this), Qt::Vertical);
  }
  accent(EntityType::User, userId, viewContext, this);
}

UserInRoomContextMenu* UserInRoomContextMenu::popup(qint64 userId, qint64 roomId, ViewContext* viewContext) {
  QWidget* host = viewContext->hostWidgetForPopupIn();
  auto* menu = new UserInRoomContextMenu(userId, roomId, viewContext, host);
  menu->popupIn(host);
  return menu;
}

QList<QAction*> UserInRoomContextMenu::determineActions(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                                        QObject* parent) {
  // Membership, user and room are tested in turn and the first failure ends the function, so the
  // user and the room can be relied on below.
  if (!isMemberOrLog(userId, roomId, viewContext)) return {};
  if (findUserOrLog(userId, viewContext).isNull()) return {};
  const Room room = findRoomOrLog(roomId, viewContext);
  if (room.isNull()) return {};
  UserActions* userActions = UserActions::instance(userId, viewContext);
  QList<QAction*> actions{userActions->openUserProfileAction(), userActions->copyUserLinkAction(),
                          new UserAccountSettingsContextMenuAction(userId, viewContext, parent)};
  // The entries on moderators, removal, permissions in the room and the private chat are for
  // public rooms only. In a private room the list goes straight on to the nudge and the call.
  if (room.roomType() == RoomType::Public) {
    UserToRoomActions* membership = UserToRoomActions::instance(viewContext);
    // Enabling and disabling are two separate actions and both are added; no choice between them
    // is made here. In the pane, an action that is not visible gets no cell.
    actions.append({membership->createEnablePublicRoomModeratorAction(userId, roomId, parent),
                    membership->createDisablePublicRoomModeratorAction(userId, roomId, parent),
                    membership->createRemoveUserFromPublicRoomAction(userId, roomId, parent)});
    actions.append(ShowPermissionsAction::createForIndividualInSpecificPublicRoom(userId, roomId, viewContext, parent));
    actions.append(PrivateChatActions::instance(viewContext)->createGoToPrivateChatAction(userId, parent));
  }
  actions.append(new SendNudgeAction(userId, roomId, viewContext, parent));
  actions.append(new CallAction(userId, roomId, viewContext, parent));
  return actions;
}

// ---- tool bar ----

MenuPaneToolBar::MenuPaneToolBar(QWidget* parent) : QWidget(parent) {}

// Being a direct child of the bar is all that enrols the button for relayout(); there is no
// separate list. The bar takes no ownership of the action: one made for the pane already has the
// bar as its parent, and a shared one belongs elsewhere.
void MenuPaneToolBar::addAction(QAction* action) {
  auto* button = new MButton(action, this);
  button->setStyle(MButtonStyleLight::global());
  // The signal also reports a change of visibility, which is what can move buttons to other cells.
  // It comes for changes of text or icon too, and the grid is then rebuilt just the same.
  connect(action, &QAction::changed, this, &MenuPaneToolBar::relayout);
  relayout();
}

void MenuPaneToolBar::addActions(const QList<QAction*>& actions) {
  for (QAction* action : actions) addAction(action);
}

void MenuPaneToolBar::relayout() {
  // A widget accepts a new layout only while it has none, so the old grid must go first. Deleting
  // a layout leaves the widgets it arranged alive, so the buttons remain children of the bar. On
  // the first call there is no layout and the delete does nothing.
  delete layout();
  auto* grid = new QGridLayout(this);
  grid->setSpacing(DpiInfo(this).dipToLogicalX(kToolBarSpacingInDip));
  grid->setContentsMargins(0, 0, 0, 0);
  int index = 0;
  for (MButton* button : findChildren<MButton*>(Qt::FindDirectChildrenOnly)) {
    // The index advances only for buttons that are placed, so a skipped one leaves no empty cell.
    if (!button->action() || !button->action()->isVisible()) continue;
    // With five columns, index 4 is the last cell of row 0, and index 7 lands in row 1, column 2
    // (7 / 5 and 7 % 5).
    grid->addWidget(button, index / kToolBarColumns, index % kToolBarColumns);
    ++index;
  }
}

// ---- panes ----

AbstractMenuPane::AbstractMenuPane(QWidget* parent) : QWidget(parent) {}

// Preferred and minimum size are the same, so a layout that asks for either also triggers the
// sizing of the picture below.
QSize AbstractMenuPane::sizeHint() const { return minimumSizeHint(); }

// Changes a child although it is const: the first child is fixed to a square before the base class
// is asked, because the answer of the layout has to include that square.
QSize AbstractMenuPane::minimumSizeHint() const {
  const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  int side = DpiInfo(this).dipToLogicalX(kPaneMinimumSideInDip);
  // If the minimum comes to 140 and the children ask for 120 and 180, the side is 180 and the
  // picture becomes 180 by 180. A plain widget without a layout reports a width of -1, which
  // qMax() passes over.
  for (const QWidget* child : children) side = qMax(side, child->minimumSizeHint().width());
  if (!children.isEmpty()) children.first()->setFixedSize(side, side);
  return QWidget::minimumSizeHint();
}

RoomMenuPane::RoomMenuPane(qint64 roomId, ViewContext* viewContext) {
  const Room room = findRoomOrLog(roomId, viewContext);
  // For a missing room the pane stays empty and m_toolBar remains nullptr, so users of toolBar()
  // have to expect that.
  if (room.isNull()) return;
  const DpiInfo dpi(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(dpi.dipToLogicalMargins(kPaneMarginInDip));
  layout->setSpacing(dpi.dipToLogicalY(kPaneMarginInDip));
  // Each of the three branches makes exactly one direct child for the picture's place, before the
  // label and the tool bar exist. The stretch of 1 lets a real picture take the spare height.
  if (room.roomType() == RoomType::Public) {
    layout->addWidget(new PublicRoomPictureWidget(roomId, viewContext, this), 1);
  } else if (const User peer = ModelUtil::privateRoomPeer(roomId, viewContext->model()); !peer.isNull()) {
    auto* picture = new UserPictureWidget(peer.userId(), roomId, viewContext, this);
    picture->setRoundAvatar(true);
    layout->addWidget(picture, 1);
  } else {
    // Without a peer an empty widget takes the first place. If it were missing, the name label
    // would be the first child and would be forced into the square.
    layout->addWidget(new QWidget(this), 0);
  }
  layout->addWidget(new RoomDisplayNameLabel(roomId, viewContext->model(), this), 0, Qt::AlignCenter);
  // Both lambdas copy the id and the pointer. The second one runs when the button is pressed, long
  // after the constructor has returned, so the view context must live at least as long as the
  // pane.
  m_toolBar = createToolBar(
      this,
      [roomId, viewContext](QObject* parent) {
        QList<QAction*> actions;
        // The bar knows no sections, so they are joined in order. Sections of 9 and 2 visible
        // actions give 11 buttons, and with the last one 12, in rows of 5, 5 and 2.
        for (const QList<QAction*>& section : RoomContextMenu::determineActions(roomId, viewContext, parent)) {
          actions.append(section);
        }
        return actions;
      },
      moreWithFullStops(), [roomId, viewContext] { RoomContextMenu::popup(roomId, viewContext); });
  layout->addWidget(m_toolBar, 0);
  accent(EntityType::Room, roomId, viewContext, this);
}

MMenu* RoomMenuPane::popup(qint64 roomId, ViewContext* viewContext) {
  // This pane has no watcher and never deletes itself, so the menu need not be tied to its end.
  return popupPane(new RoomMenuPane(roomId, viewContext), viewContext, false);
}

UserMenuPane::UserMenuPane(qint64 userId, ViewContext* viewContext) : m_userId(userId), m_viewContext(viewContext) {
  // Created before the tool bar and therefore the child that is kept square. The layout made
  // further down only decides where the two are placed.
  auto* picture = new UserPictureWidget(userId, -1, viewContext, this);
  // The options are read, changed and written back as a whole, so the remaining ones keep their
  // values.
  UserPictureOptions options = picture->userPictureOptions();
  options.m_isUserDisplayNameVisible = true;
  picture->setUserPictureOptions(options);
  m_toolBar = createToolBar(
      this, [userId, viewContext](QObject* parent) { return UserContextMenu::determineActions(userId, viewContext, parent); },
      Msg::more() + QChar(0x2026), [userId, viewContext] { UserContextMenu::popup(userId, viewContext); });
  setToolBarMargins(m_toolBar);
  QVBoxLayout* layout = createPaneLayoutWithoutMargins(this);
  layout->addWidget(picture, 1);
  layout->addWidget(m_toolBar, 0);
  accent(EntityType::User, userId, viewContext, this);
  // As a child of the pane the watcher stops with it.
  auto* watcher = new UserWatcher(userId, engineOf(viewContext), this);
  // The pane must not be deleted directly here: the watcher is its child and would be destroyed
  // while it is still emitting the signal.
  connect(watcher, &UserWatcher::userDeleted, this, &QObject::deleteLater);
  connect(watcher, &UserWatcher::userUpdated, this, &UserMenuPane::onUserUpdated);
}

// Covers the time in which the user's record still exists but its deletion has begun. A null user
// is left to the userDeleted signal. Several updates in a row do no harm, as repeated
// deleteLater() calls delete the object once.
void UserMenuPane::onUserUpdated() {
  const User user = engineOf(m_viewContext)->userEngine()->findUserByUserId(m_userId);
  if (!user.isNull() && user.status() == UserStatus::DeletionInProgress) deleteLater();
}

MMenu* UserMenuPane::popup(qint64 userId, ViewContext* viewContext) {
  return popupPane(new UserMenuPane(userId, viewContext), viewContext, true);
}

UserInRoomMenuPane::UserInRoomMenuPane(qint64 userId, qint64 roomId, ViewContext* viewContext) {
  // The picture's place stays empty while no view provides the in-room tile.
  QWidget* tile = InRoomUserWidgetFactory::create(userId, roomId, viewContext, this);
  // The cast gives nullptr for a missing tile as well as for a widget of another type, so only a
  // real picture gets the options below.
  if (auto* picture = qobject_cast<UserPictureWidget*>(tile)) {
    UserPictureOptions options = picture->userPictureOptions();
    options.m_isUserDisplayNameVisible = true;
    // The tile runs to the edges of the pane, which has no margins, and so gets square corners.
    options.m_cornerRadiusInDip = 0;
    picture->setUserPictureOptions(options);
  }
  if (!tile) tile = new QWidget(this);
  m_toolBar = createToolBar(
      this,
      [userId, roomId, viewContext](QObject* parent) {
        return UserInRoomContextMenu::determineActions(userId, roomId, viewContext, parent);
      },
      moreWithFullStops(), [userId, roomId, viewContext] { UserInRoomContextMenu::popup(userId, roomId, viewContext); });
  setToolBarMargins(m_toolBar);
  QVBoxLayout* layout = createPaneLayoutWithoutMargins(this);
  layout->addWidget(tile, 1);
  layout->addWidget(m_toolBar, 0);
  accent(EntityType::User, userId, viewContext, this);
  // The relation is watched and not the user, so the pane goes when the user leaves this room even
  // though the account lives on.
  auto* watcher = new UserToRoomRelationWatcher(userId, roomId, engineOf(viewContext), this);
  connect(watcher, &UserToRoomRelationWatcher::userToRoomRelationDeleted, this, &QObject::deleteLater);
}

MMenu* UserInRoomMenuPane::popup(qint64 userId, qint64 roomId, ViewContext* viewContext) {
  // The watcher ends only the pane, so the menu is tied to it; otherwise an empty menu would stay
  // open.
  return popupPane(new UserInRoomMenuPane(userId, roomId, viewContext), viewContext, true);
}

}  // namespace overall_menu_maker_impl

#include "app/overall_menu_maker/impl/moc_EntityMenus.cpp"
