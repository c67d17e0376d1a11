/*
 * Builds the actions of a room menu and runs them when they are triggered. RoomActions::instance()
 * leads to one RoomActionsImpl per room and view context, which creates the actions as its
 * children. An action stores just the room id and asks the view context for the model, controller
 * or profile when it runs. Most actions install a permission watcher in their constructor;
 * deleting and clearing also hand that watcher to their confirmation box. When the room is
 * deleted, the holder goes and takes its actions with it.
 */
#include "views/room_actions/impl/RoomActionClasses.h"

#include <QClipboard>
#include <QGuiApplication>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "core/prime/StringUtil.h"
#include "engine/entity_watchers/RoomWatcher.h"
#include "engine/permission_watchers/ClonePublicRoomPermissionWatcher.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DeleteRoomPermissionWatcher.h"
#include "engine/permission_watchers/ModeratePublicRoomPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "protocol/DeleteRoomRequest.h"
#include "view_util/FileChooser.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/room_actions/ShowRoomOptionsDialogAction.h"
#include "views/room_actions/impl/ClearChatHistory.h"
#include "views/room_actions/impl/Msg.h"
#include "views/room_actions/impl/RoomForms.h"
#include "views/room_actions/impl/RoomOptionsDialog.h"

// Callers need just the abstract RoomActions; the choice of the implementing class stays here.
RoomActions* RoomActions::instance(qint64 roomId, ViewContext* viewContext) {
  return room_actions_impl::RoomActionsImpl::instance(roomId, viewContext);
}

ShowRoomOptionsDialogAction* ShowRoomOptionsDialogAction::create(qint64 roomId, ViewContext* viewContext,
                                                                 QObject* parent) {
  return new ShowRoomOptionsDialogAction(roomId, viewContext, parent);
}

// Uses the same kind of watcher as renaming, so both depend on the right to moderate the room. The
// watcher is a child of the action and goes with it.
ShowRoomOptionsDialogAction::ShowRoomOptionsDialogAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::settings(), room_actions_impl::Msg::chatRoomOptions(), viewContext, parent),
      m_roomId(roomId) {
  Model* model = viewContext->model();
  setPermissionWatcher(new ModeratePublicRoomPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
}

void ShowRoomOptionsDialogAction::onTriggered() { room_actions_impl::RoomOptionsDialog::popup(m_roomId, viewContext()); }

namespace room_actions_impl {

SendFilesIntoRoomAction::SendFilesIntoRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_roomId(roomId) {
  setText(Msg::sendFiles());
  setSvgIcon(Glyphs::sendFile());
  Model* model = viewContext->model();
  setPermissionWatcher(new CreateAttachmentWithNewTextMessagePermissionWatcher(roomId, false, model->myUserId(),
                                                                               model->engine(), this));
}

void SendFilesIntoRoomAction::onTriggered() {
  // The list is empty when the user cancels the chooser; then neither a workflow starts nor the
  // visible room changes.
  const QList<QString> files = FileChooser::getOpenFileNames(nullptr, QString());
  if (files.isEmpty()) return;
  viewContext()->controller()->startSendFilesWorkflow(m_roomId, files);
  viewContext()->showRoom(m_roomId);
}

ShowUnreadRoomTextMessagesAction::ShowUnreadRoomTextMessagesAction(qint64 roomId, ViewContext* viewContext,
                                                                   QObject* parent)
    : InteractiveAction(viewContext, parent), m_roomId(roomId) {
  setText(Msg::showUnread());
}

// Loads the stored configuration, changes just the current room and saves it back, so the other
// settings in it are kept. This happens before the view is asked to show the messages, so the
// profile already names this room by then.
void ShowUnreadRoomTextMessagesAction::onTriggered() {
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(viewContext()->profile());
  config.setCurrentRoomId(m_roomId);
  config.saveTo(viewContext()->profile());
  viewContext()->showFirstUnreadTextMessagesInRoom(m_roomId);
}

void ShowUnreadRoomTextMessagesAction::refresh() {}

RenamePublicRoomAction::RenamePublicRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_roomId(roomId) {
  // The menu entry and the form share one text, so they cannot drift apart.
  setText(RenamePublicRoomWidget::titleText());
  setSvgIcon(Glyphs::edit());
  Model* model = viewContext->model();
  setPermissionWatcher(new ModeratePublicRoomPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
}

void RenamePublicRoomAction::onTriggered() { RenamePublicRoomWidget::popup(m_roomId, viewContext()); }

DeleteRoomAction::DeleteRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_roomId(roomId) {
  setText(Msg::deleteThisRoom());
  setSvgIcon(Glyphs::trashCan());
  Model* model = viewContext->model();
  setPermissionWatcher(new DeleteRoomPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
}

// Sends nothing itself: the request is prepared here and handed to the box, which asks the user
// first.
void DeleteRoomAction::onTriggered() {
  // Room names are free text. Escaping turns a name such as "<b>x" into "&lt;b&gt;x", so it shows
  // as typed and cannot act as markup in the question.
  const QString name = viewContext()->model()->roomDisplayName(m_roomId).toHtmlEscaped();
  // The box gets the action's own watcher, so the question and the menu entry go by the same
  // permission.
  auto* box = new InteractiveConfirmationBox(Msg::deleteRoomConfirmation(), Msg::deleteRoomQuestion().arg(name),
                                             permissionWatcher(), viewContext());
  box->setDestructive(true);
  box->setPreConfirmationEnabled(true);
  box->setRequest(DeleteRoomRequest(Request::nextRequestId(), m_roomId));
  viewContext()->popup(box);
}

ClearChatHistoryAction::ClearChatHistoryAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_roomId(roomId) {
  setText(Msg::clearChatHistory());
  setSvgIcon(Glyphs::broom());
  Model* model = viewContext->model();
  // Clearing the history is tied to the right to delete the room, not to the right to moderate it.
  setPermissionWatcher(new DeleteRoomPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
}

void ClearChatHistoryAction::onTriggered() {
  viewContext()->popup(new ClearChatHistoryConfirmationBox(m_roomId, permissionWatcher(), viewContext()));
}

ClonePublicRoomAction::ClonePublicRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::copyText(), viewContext, parent), m_roomId(roomId) {
  setText(ClonePublicRoomWidget::titleText());
  Model* model = viewContext->model();
  setPermissionWatcher(new ClonePublicRoomPermissionWatcher(roomId, model->myUserId(), model->engine(), this));
}

void ClonePublicRoomAction::onTriggered() { ClonePublicRoomWidget::popup(m_roomId, viewContext()); }

CopyRoomLinkAction::CopyRoomLinkAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::copyHyperlink(), Msg::copyRoomLink(), viewContext, parent), m_roomId(roomId) {}

QString CopyRoomLinkAction::roomLink(qint64 roomId) {
  return QStringLiteral("quelda:///room/%1").arg(QString::number(roomId));
}

void CopyRoomLinkAction::onTriggered() {
  // The mode is named explicitly: the text goes to the ordinary clipboard, not to the mouse
  // selection that X11 keeps besides it.
  QGuiApplication::clipboard()->setText(roomLink(m_roomId), QClipboard::Clipboard);
}

// Finds or creates the holder. The object name is the only key, so the search and the creation
// below must use the same string.
RoomActions* RoomActionsImpl::instance(qint64 roomId, ViewContext* viewContext) {
  // Q_FUNC_INFO holds the full signature of this method, from which the class name is cut out.
  // That is the same on each call, so it is worked out once.
  static const QString className = StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
  // The id follows the class name directly: rooms 4 and 42 get names ending in "4" and "42", and
  // the comparison below is for the whole name, so they are not mixed up.
  const QString name = className + QString::number(roomId);
  // Direct children only: an object further down belongs to someone else.
  for (QObject* child : viewContext->children()) {
    // The cast gives null for children of other types, which are skipped before their name is
    // looked at.
    if (auto* found = qobject_cast<RoomActions*>(child); found && child->objectName() == name) return found;
  }
  auto* created = new RoomActionsImpl(roomId, viewContext);
  // Without the name the next call would not find this object and would create a second set of
  // actions.
  created->setObjectName(name);
  return created;
}

// The base class is built first, so "this" can already serve as the QObject parent of the actions
// and the watcher. Destroying this object therefore destroys them all, and no destructor has to
// delete them.
RoomActionsImpl::RoomActionsImpl(qint64 roomId, ViewContext* viewContext)
    : RoomActions(viewContext),
      m_roomId(roomId),
      m_sendFiles(new SendFilesIntoRoomAction(roomId, viewContext, this)),
      m_showUnread(new ShowUnreadRoomTextMessagesAction(roomId, viewContext, this)),
      m_rename(new RenamePublicRoomAction(roomId, viewContext, this)),
      m_delete(new DeleteRoomAction(roomId, viewContext, this)),
      m_clearChatHistory(new ClearChatHistoryAction(roomId, viewContext, this)),
      m_clone(new ClonePublicRoomAction(roomId, viewContext, this)),
      m_copyLink(new CopyRoomLinkAction(roomId, viewContext, this)),
      m_roomWatcher(new RoomWatcher(roomId, viewContext->model()->engine(), this)) {
  // The actions go with it on the next turn; a later instance() for the id makes a new one.
  connect(m_roomWatcher, &RoomWatcher::roomDeleted, this, &QObject::deleteLater);
}

}  // namespace room_actions_impl

#include "views/room_actions/impl/moc_RoomActionClasses.cpp"
#include "views/room_actions/moc_RoomActions.cpp"
