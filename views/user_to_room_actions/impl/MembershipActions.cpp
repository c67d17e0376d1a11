/*
 * Implements the actions that change a user's relation to a room, and the window for adding and
 * removing participants. The three switches of my own (pin, archive, mute) keep a ready request
 * for the opposite of the current flag and rebuild it whenever my relation to the room is updated.
 * The moderator, add and remove actions build theirs on the click and hand it to a confirmation
 * box, together with the action's permission watcher. The participants window offers such actions
 * for each found user. Room and user ids are both qint64 and their order differs between
 * constructors, so the compiler does not notice a swap.
 */
#include "views/user_to_room_actions/impl/MembershipActions.h"

#include <QLabel>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "core/prime/Resources.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/UserToRoomRelationWatcher.h"
#include "engine/permission_watchers/AddUserToPublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/ModeratePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/RemoveUserFromPublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/SetPublicRoomModeratorPermissionWatcher.h"
#include "engine/permission_watchers/SetRoomPinnedOrArchivedOrMutedPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationProperties.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/RemoveUserFromPublicRoomRequest.h"
#include "protocol/SetPublicRoomModeratorRequest.h"
#include "protocol/SetRoomArchivedRequest.h"
#include "protocol/SetRoomNotificationsMutedRequest.h"
#include "protocol/SetRoomPinnedRequest.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/find_user_widget/FindUserWidget.h"
#include "views/find_user_widget/ShowFoundUserProfileAction.h"
#include "views/user_to_room_actions/impl/Msg.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"
#include "widgets/tool_widget/ToolWidget.h"

QUELDA_RESOURCES(user_to_room_actions);

UserToRoomActions* UserToRoomActions::instance(ViewContext* context) {
  // The key is the class name cut out of this method's own signature, so the line has to stay
  // directly in this method: inside the lambda, Q_FUNC_INFO would name something else. It is
  // static so that the cutting is done once.
  static const QString name = StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
  return context->perContextInstance<UserToRoomActions>(
      name, [](ViewContext* c) { return new user_to_room_actions_impl::UserToRoomActionsImpl(c); });
}

namespace user_to_room_actions_impl {

namespace {

// Returns the name as the user typed it. Callers that put it into rich text must escape it; the
// same goes for roomName().
QString userDisplayName(qint64 userId, ViewContext* context) {
  return context->model()->engine()->userEngine()->findUserByUserId(userId).displayName();
}

QString roomName(qint64 roomId, ViewContext* context) { return context->model()->roomDisplayName(roomId); }

// Escapes first and adds the tags after, so that only these tags count as markup: "a<b" becomes
// "<b>a&lt;b</b>". The other way round, the tags themselves would show as text.
QString boldEscaped(const QString& text) { return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"); }

// The breaks are markup, so the result fits only a label that shows rich text, and the body must
// have its names escaped already.
QString andAreYouSure(const QString& body) { return body + QStringLiteral("<br/><br/>") + TrCommon::areYouSure(); }

}  // namespace

// ---- icons ----

const Resources& Resources::global() {
  static const Resources resources;
  return resources;
}

Resources::Resources() {
  // Has to come first: the ":/" paths below lead into Qt resources, which must be registered
  // before an icon can be read from them.
  ensure_user_to_room_actions_resources();
  // The icons are appended without a name, so their place in this list is what tells them apart. A
  // new or moved file needs the same change in the enumerators passed to icon().
  for (const char* file : {"enable-public-room-moderator-role.svg", "disable-public-room-moderator-role.svg",
                           "archive-room.svg", "unarchive-room.svg", "pin-room.svg", "unpin-room.svg",
                           "mute-notifications.svg", "unmute-notifications.svg"}) {
    m_icons.append(SvgIcon::fromFile(QStringLiteral(":/user_to_room_actions_impl/") + QLatin1String(file)));
  }
}

// ---- my switches of a room ----

RoomToggleAction::RoomToggleAction(qint64 roomId, ViewContext* context, QObject* parent)
    : InteractiveAction(context, parent), m_roomId(roomId) {}

// Kept out of the constructor because refresh() ends in the virtual prepare(): while the base
// class is being constructed, the override of the derived class is not reachable yet. Each derived
// constructor calls it in its body instead, and a new switch has to do the same, or it stays
// without text, icon, request and watchers.
void RoomToggleAction::init() {
  Model* model = viewContext()->model();
  setPermissionWatcher(
      new SetRoomPinnedOrArchivedOrMutedPermissionWatcher(m_roomId, model->myUserId(), model->engine(), this));
  // Takes the user before the room, while the permission watcher above takes the room first.
  auto* watcher = new UserToRoomRelationWatcher(model->myUserId(), m_roomId, model->engine(), this);
  connect(watcher, &UserToRoomRelationWatcher::userToRoomRelationUpdated, this, &RoomToggleAction::refresh);
  // The first filling; later ones come from the watcher.
  refresh();
}

void RoomToggleAction::refresh() {
  InteractiveAction::refresh();
  // Each refresh makes a new request with a new id. When the server's answer changes my relation,
  // the watcher leads back here, and the action then offers the way back.
  prepare(Request::nextRequestId());
}

// A missing relation counts as a flag that is not set, so the switch then offers to set it. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
bool RoomToggleAction::myFlag(bool (*flagOf)(const UserToRoomRelationProperties&)) const {
  Model* model = viewContext()->model();
  const UserToRoomRelation relation =
      model->engine()->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(model->myUserId(), m_roomId);
  return !relation.isNull() && flagOf(relation.properties());
}

ToggleRoomPinnedAction::ToggleRoomPinnedAction(qint64 roomId, ViewContext* context, QObject* parent)
    : RoomToggleAction(roomId, context, parent) {
  // Called here, where this class's own prepare() is already in force. A class derived from this
  // one would not have its override called by this first refresh.
  init();
}

bool ToggleRoomPinnedAction::isRoomPinned() const {
  return myFlag([](const UserToRoomRelationProperties& p) { return p.isPinned(); });
}

void ToggleRoomPinnedAction::prepare(int requestId) {
  // Read once, so that request, text and icon agree. For a pinned room the flag is true: the
  // request carries false, and text and icon say unpin. For an unpinned room all three are
  // reversed.
  const bool flag = isRoomPinned();
  setRequest(SetRoomPinnedRequest(requestId, roomId(), !flag));
  setText(flag ? Msg::unpinRoom() : Msg::pinRoom());
  setSvgIcon(Resources::global().icon(flag ? Resources::UnpinRoom : Resources::PinRoom));
}

ToggleRoomArchivedAction::ToggleRoomArchivedAction(qint64 roomId, ViewContext* context, QObject* parent)
    : RoomToggleAction(roomId, context, parent) {
  init();
}

bool ToggleRoomArchivedAction::isRoomArchived() const {
  return myFlag([](const UserToRoomRelationProperties& p) { return p.isArchived(); });
}

void ToggleRoomArchivedAction::prepare(int requestId) {
  // Text and icon name what the click will do and not the present state: an archived room gets the
  // unarchive wording and a request carrying false.
  const bool flag = isRoomArchived();
  setRequest(SetRoomArchivedRequest(requestId, roomId(), !flag));
  setText(flag ? Msg::unarchiveRoom() : Msg::archiveRoom());
  setSvgIcon(Resources::global().icon(flag ? Resources::UnarchiveRoom : Resources::ArchiveRoom));
}

ToggleRoomNotificationsAction::ToggleRoomNotificationsAction(qint64 roomId, ViewContext* context, QObject* parent)
    : RoomToggleAction(roomId, context, parent) {
  init();
}

bool ToggleRoomNotificationsAction::isNotificationsMuted() const {
  return myFlag([](const UserToRoomRelationProperties& p) { return p.isNotificationsMuted(); });
}

void ToggleRoomNotificationsAction::prepare(int requestId) {
  // The flag means muted, not enabled. With notifications muted, the request carries false for
  // muted and the action reads as unmute.
  const bool flag = isNotificationsMuted();
  setRequest(SetRoomNotificationsMutedRequest(requestId, roomId(), !flag));
  setText(flag ? Msg::unmuteNotifications() : Msg::muteNotifications());
  setSvgIcon(Resources::global().icon(flag ? Resources::UnmuteNotifications : Resources::MuteNotifications));
}

// ---- moderator role ----

EnablePublicRoomModeratorAction::EnablePublicRoomModeratorAction(qint64 roomId, qint64 userId, ViewContext* context,
                                                                 QObject* parent)
    : InteractiveAction(Resources::global().icon(Resources::EnableModerator), Msg::makeModerator(), context, parent),
      m_roomId(roomId),
      m_userId(userId) {
  Model* model = context->model();
  // The true stands for granting the role; the action that takes it away passes false to the same
  // watcher class, and each of the two repeats its value in its request.
  setPermissionWatcher(new SetPublicRoomModeratorPermissionWatcher(roomId, userId, true, model->myUserId(),
                                                                   model->engine(), this));
}

// The names are looked up on the click, so the question shows them as they are then, even if the
// action was made long before. They are escaped because the body is rich text.
void EnablePublicRoomModeratorAction::onTriggered() {
  // Both names in one pass, so that a name holding "%2" stays as it is.
  const QString body = andAreYouSure(Msg::enableModeratorQuestion().arg(
      userDisplayName(m_userId, viewContext()).toHtmlEscaped(), roomName(m_roomId, viewContext()).toHtmlEscaped()));
  auto* box = new InteractiveConfirmationBox(text(), body, permissionWatcher(), viewContext());
  // Takes the room before the user, unlike the requests that add or remove a user.
  box->setRequest(SetPublicRoomModeratorRequest(Request::nextRequestId(), m_roomId, m_userId, true));
  viewContext()->popup(box);
}

DisablePublicRoomModeratorAction::DisablePublicRoomModeratorAction(qint64 roomId, qint64 userId, ViewContext* context,
                                                                   QObject* parent)
    : InteractiveAction(Resources::global().icon(Resources::DisableModerator), Msg::disableModerator(), context,
                        parent),
      m_roomId(roomId),
      m_userId(userId) {
  Model* model = context->model();
  setPermissionWatcher(new SetPublicRoomModeratorPermissionWatcher(roomId, userId, false, model->myUserId(),
                                                                   model->engine(), this));
}

void DisablePublicRoomModeratorAction::onTriggered() {
  // Neither escaped nor passed through andAreYouSure(): the label is switched to plain text below,
  // where "&lt;" and "<br/>" would appear literally. Whoever turns this body into rich text must
  // escape both names as well.
  const QString body =
      Msg::disableModeratorQuestion().arg(userDisplayName(m_userId, viewContext()), roomName(m_roomId, viewContext()));
  auto* box = new InteractiveConfirmationBox(Msg::disableModeratorConfirmation(), body, permissionWatcher(),
                                             viewContext());
  // The names stand as they are: plain text, so that none becomes markup.
  box->body()->label()->setTextFormat(Qt::PlainText);
  box->setRequest(SetPublicRoomModeratorRequest(Request::nextRequestId(), m_roomId, m_userId, false));
  viewContext()->popup(box);
}

// ---- removing a member or leaving ----

RemoveUserFromPublicRoomAction::RemoveUserFromPublicRoomAction(qint64 userId, qint64 roomId, ViewContext* context,
                                                               QObject* parent)
    : InteractiveAction(context, parent), m_userId(userId), m_roomId(roomId) {
  // Taking my own user out of a room is leaving it, so icon and wording are chosen by whose id
  // this is. They are set once, here, and a caller may replace them afterwards.
  const bool isMine = isForMyUser();
  setSvgIcon(isMine ? Glyphs::exit() : Glyphs::removeUser());
  setText(isMine ? textForMyUser() : textForOtherUsers());
  Model* model = context->model();
  setPermissionWatcher(
      new RemoveUserFromPublicRoomPermissionWatcher(userId, roomId, model->myUserId(), model->engine(), this));
}

bool RemoveUserFromPublicRoomAction::isForMyUser() const { return m_userId == viewContext()->model()->myUserId(); }

const QString& RemoveUserFromPublicRoomAction::textForMyUser() { return Msg::leaveThisChatRoom(); }
const QString& RemoveUserFromPublicRoomAction::textForOtherUsers() { return Msg::removeUserFromChatRoom(); }
// Filled with the room name alone, whereas the question about another user takes the user's name
// and then the room's.
const QString& RemoveUserFromPublicRoomAction::confirmationTextForMyUser() { return Msg::leaveQuestion(); }
const QString& RemoveUserFromPublicRoomAction::confirmationTextForOtherUsers() { return Msg::removeUserQuestion(); }

void RemoveUserFromPublicRoomAction::onTriggered() {
  InteractiveConfirmationBox* box =
      isForMyUser() ? prepareConfirmationBoxForMyUser() : prepareConfirmationBoxForOtherUser();
  box->setDestructive(true);
  box->setPreConfirmationEnabled(true);
  box->setRequest(RemoveUserFromPublicRoomRequest(Request::nextRequestId(), m_userId, m_roomId));
  // Shown last, when the box has its request and settings.
  viewContext()->popup(box);
}

InteractiveConfirmationBox* RemoveUserFromPublicRoomAction::prepareConfirmationBoxForOtherUser() {
  const QString body = andAreYouSure(confirmationTextForOtherUsers().arg(
      userDisplayName(m_userId, viewContext()).toHtmlEscaped(), roomName(m_roomId, viewContext()).toHtmlEscaped()));
  // The title is the action's present text, so it follows a caller's setText(): opened from the
  // participants window, it is the short wording set there.
  return new InteractiveConfirmationBox(text(), body, permissionWatcher(), viewContext());
}

InteractiveConfirmationBox* RemoveUserFromPublicRoomAction::prepareConfirmationBoxForMyUser() {
  const QString body =
      andAreYouSure(confirmationTextForMyUser().arg(roomName(m_roomId, viewContext()).toHtmlEscaped()));
  // The title is fixed here and does not follow the action's text, unlike the box for another
  // user.
  return new InteractiveConfirmationBox(Msg::leaveConfirmation(), body, permissionWatcher(), viewContext());
}

// ---- adding a user ----

AddUserToPublicRoomAction::AddUserToPublicRoomAction(qint64 userId, qint64 roomId, ViewContext* context,
                                                     QObject* parent)
    : InteractiveAction(Msg::addUserToGroupChat(), context, parent), m_userId(userId), m_roomId(roomId) {
  Model* model = context->model();
  setPermissionWatcher(
      new AddUserToPublicRoomPermissionWatcher(userId, roomId, model->myUserId(), model->engine(), this));
}

void AddUserToPublicRoomAction::onTriggered() {
  // Both names are put in by one arg() call, so a "%2" inside the user's name is not taken for a
  // place to fill. The full stop is added here, after the message, which is why andAreYouSure() is
  // not used: the text runs on as ".<br/><br/>" and then the closing question.
  const QString body = Msg::addUserQuestion().arg(boldEscaped(userDisplayName(m_userId, viewContext())),
                                                  boldEscaped(roomName(m_roomId, viewContext()))) +
                       QStringLiteral(".<br/><br/>") + TrCommon::areYouSure();
  auto* box = new InteractiveConfirmationBox(Msg::addUserConfirmation(), body, permissionWatcher(), viewContext());
  box->setRequest(AddUserToPublicRoomRequest(Request::nextRequestId(), m_userId, m_roomId));
  viewContext()->popup(box);
}

// ---- the participants window ----

AddRemovePublicRoomUsersAction::AddRemovePublicRoomUsersAction(qint64 roomId, ViewContext* context, QObject* parent)
    : InteractiveAction(Glyphs::addUser(), Msg::addRemoveUsers(), context, parent), m_roomId(roomId) {
  Model* model = context->model();
  // Covers the opening of the window only. Inside it, each add and remove action has a permission
  // watcher of its own for the user in question.
  setPermissionWatcher(new ModeratePublicRoomPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
}

void AddRemovePublicRoomUsersAction::onTriggered() {
  auto* widget = new AddRemovePublicRoomUsersWidget(m_roomId, viewContext());
  // The room id goes in as a sub key, so that the windows of two rooms are told apart although
  // they share a name.
  ToolWidgetPopup(viewContext(), QStringLiteral("AddRemovePublicRoomUsersWidget")).withSubKey(m_roomId).popUp(widget);
}

AddRemovePublicRoomUsersWidget::AddRemovePublicRoomUsersWidget(qint64 roomId, ViewContext* context)
    : QWidget(context->mainWidget(), Qt::WindowFlags()),
      m_roomId(roomId),
      m_context(context),
      m_findUserWidget(FindUserWidget::createImpl(context, this)) {
  // Giving the window the focus puts it into the search widget, so the user can type at once.
  setFocusProxy(m_findUserWidget);
  // Set once: a rename while the window is open leaves the old name.
  setWindowTitle(roomName(roomId, context) + QStringLiteral(" - ") + Msg::addRemoveParticipants());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_findUserWidget);
  // The slot answers by filling a list that belongs to the sender, so the call has to be direct,
  // as it is between objects of one thread. A queued call would come after the sender has gone on,
  // with a pointer that may no longer be valid.
  connect(m_findUserWidget, &FindUserWidget::createUserActionsRequested, this,
          &AddRemovePublicRoomUsersWidget::onCreateUserActionsRequested);
}

// The size is given in device-independent units and converted on each call with the widget's DPI
// at that moment.
QSize AddRemovePublicRoomUsersWidget::sizeHint() const {
  const DpiInfo dpi(this);
  return QSize(dpi.dipToLogicalX(540), dpi.dipToLogicalY(400));
}

// Answers the search widget with the actions for one found user, in the order they are to appear.
// They are made without a parent, so they belong to whoever asked for the list. Add and remove are
// both appended without checking membership here; each is left to its own permission watcher.
void AddRemovePublicRoomUsersWidget::onCreateUserActionsRequested(qint64 userId, QList<QAction*>* actions) {
  auto* add = new AddUserToPublicRoomAction(userId, m_roomId, m_context, nullptr);
  add->setText(Msg::add());
  add->setSvgIcon(Glyphs::circlePlus());
  auto* remove = new RemoveUserFromPublicRoomAction(userId, m_roomId, m_context, nullptr);
  // Replaces the wording and icon the constructor chose, also for my own user. The click still
  // asks the leave question in that case, because onTriggered() checks the id again.
  remove->setText(Msg::remove());
  remove->setSvgIcon(Glyphs::circleMinus());
  actions->append(add);
  actions->append(remove);
  actions->append(new ShowFoundUserProfileAction(userId, m_context, window(), nullptr));
}

// ---- the factory ----

UserToRoomActionsImpl::UserToRoomActionsImpl(ViewContext* context) : UserToRoomActions(context), m_context(context) {}

QAction* UserToRoomActionsImpl::createToggleRoomPinnedAction(qint64 roomId, QObject* parent) {
  return new ToggleRoomPinnedAction(roomId, m_context, parent);
}

QAction* UserToRoomActionsImpl::createToggleRoomArchivedAction(qint64 roomId, QObject* parent) {
  return new ToggleRoomArchivedAction(roomId, m_context, parent);
}

QAction* UserToRoomActionsImpl::createToggleRoomNotificationsAction(qint64 roomId, QObject* parent) {
  return new ToggleRoomNotificationsAction(roomId, m_context, parent);
}

QAction* UserToRoomActionsImpl::createAddRemovePublicRoomUsersAction(qint64 roomId, QObject* parent) {
  return new AddRemovePublicRoomUsersAction(roomId, m_context, parent);
}

// Takes the user first, as all functions of the factory do, but the action's constructor wants the
// room first: the ids change places on purpose. The same holds for the disabling action below.
QAction* UserToRoomActionsImpl::createEnablePublicRoomModeratorAction(qint64 userId, qint64 roomId, QObject* parent) {
  return new EnablePublicRoomModeratorAction(roomId, userId, m_context, parent);
}

QAction* UserToRoomActionsImpl::createDisablePublicRoomModeratorAction(qint64 userId, qint64 roomId,
                                                                        QObject* parent) {
  return new DisablePublicRoomModeratorAction(roomId, userId, m_context, parent);
}

// Here the order stays as it is, since this constructor takes the user first.
QAction* UserToRoomActionsImpl::createRemoveUserFromPublicRoomAction(qint64 userId, qint64 roomId, QObject* parent) {
  return new RemoveUserFromPublicRoomAction(userId, roomId, m_context, parent);
}

}  // namespace user_to_room_actions_impl

#include "views/user_to_room_actions/impl/moc_MembershipActions.cpp"
#include "views/user_to_room_actions/moc_UserToRoomActions.cpp"
