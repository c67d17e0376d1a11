/*
 * Runs the switches of the room options dialog. RoomToggle holds the common course: it reads the
 * flag from the local room data, sends a request for the opposite value on a click, and sets the
 * mark when the answer has no error or the stored room changes. Each subclass adds just which
 * property it reads and which request it sends. A subclass constructor must call init(), or the
 * switch neither shows the stored value nor follows changes.
 */
#include "views/room_actions/impl/RoomOptionsDialog.h"

#include <QPointer>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/entity_watchers/RoomWatcher.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/RoomProperties.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/Response.h"
#include "protocol/SetAutoAddNewUsersToRoomRequest.h"
#include "protocol/SetCanUsersSelfAddToRoomRequest.h"
#include "protocol/SetCanUsersSelfRemoveFromRoomRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/room_actions/impl/Msg.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace room_actions_impl {

// Leaves the mark alone: flagOf() is pure virtual here and cannot be called until the subclass
// constructor runs.
RoomToggle::RoomToggle(const QString& text, qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MCheckBox(MCheckBox::CheckBox, parent), m_viewContext(viewContext), m_roomId(roomId) {
  setText(text);
}

// Called from the subclass constructor body, where virtual calls already reach the subclass's
// flagOf(). The watcher is connected before the first refresh() and is a child of the switch.
void RoomToggle::init() {
  m_roomWatcher = new RoomWatcher(m_roomId, m_viewContext->model()->engine(), this);
  connect(m_roomWatcher, &RoomWatcher::roomUpdated, this, &RoomToggle::refresh);
  refresh();
}

void RoomToggle::refresh() {
  // A missing room reads as the null room, whose flags clear the mark.
  const Room room = m_viewContext->model()->engine()->roomEngine()->findRoomByRoomId(m_roomId);
  // The null check comes first, so flagOf() is asked only about a room that exists.
  setChecked(!room.isNull() && flagOf(room.properties()));
}

void RoomToggle::onClicked() {
  // The mark stays until the server agrees; several clicks before the answer ask for the same.
  sendRequest(!isChecked());
}

// With an error the mark keeps its old value, which is still the stored one. With no watcher there
// is no answer to follow, and the mark can then move only through refresh().
void RoomToggle::send(const Request& request, bool wanted) {
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  if (!watcher) return;
  QPointer<RoomToggle> self = this;
  connect(watcher, &RequestWatcher::response, this, [self, wanted](const Response& response) {
    if (self && !response.error().hasError()) self->setChecked(wanted);
  });
}

AutoAddNewUsersToRoomToggle::AutoAddNewUsersToRoomToggle(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : RoomToggle(Msg::autoAddNewUsers(), roomId, viewContext, parent) {
  init();
}

// Must read the same property that sendRequest() below changes; otherwise the next refresh() would
// undo the mark set by a successful answer.
bool AutoAddNewUsersToRoomToggle::flagOf(const RoomProperties& properties) const {
  return properties.autoAddNewUsersToThisRoom();
}

void AutoAddNewUsersToRoomToggle::sendRequest(bool wanted) {
  // The value goes in twice: into the request for the server, and to send() for the mark once the
  // server agrees.
  send(SetAutoAddNewUsersToRoomRequest(Request::nextRequestId(), roomId(), wanted), wanted);
}

CanUsersSelfAddToRoomToggle::CanUsersSelfAddToRoomToggle(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : RoomToggle(Msg::canUsersSelfAdd(), roomId, viewContext, parent) {
  init();
}

bool CanUsersSelfAddToRoomToggle::flagOf(const RoomProperties& properties) const {
  return properties.canUserSelfAddToThisRoom();
}

void CanUsersSelfAddToRoomToggle::sendRequest(bool wanted) {
  send(SetCanUsersSelfAddToRoomRequest(Request::nextRequestId(), roomId(), wanted), wanted);
}

CanUsersSelfRemoveFromRoomToggle::CanUsersSelfRemoveFromRoomToggle(qint64 roomId, ViewContext* viewContext,
                                                                   QWidget* parent)
    : RoomToggle(Msg::canUsersSelfRemove(), roomId, viewContext, parent) {
  init();
}

bool CanUsersSelfRemoveFromRoomToggle::flagOf(const RoomProperties& properties) const {
  return properties.canUserSelfRemoveFromThisRoom();
}

void CanUsersSelfRemoveFromRoomToggle::sendRequest(bool wanted) {
  send(SetCanUsersSelfRemoveFromRoomRequest(Request::nextRequestId(), roomId(), wanted), wanted);
}

void RoomOptionsDialog::popup(qint64 roomId, ViewContext* viewContext) {
  // The key under which the dialog is found again. User 5 and room 42 give a name ending in
  // "[5:42]", so another user or another room gets a dialog of its own.
  const QString name = QStringLiteral("static void room_actions_impl::RoomOptionsDialog[%1:%2]")
                           .arg(viewContext->model()->myUserId())
                           .arg(roomId);
  ToolWidgetPopup(viewContext, name).popUp(new RoomOptionsDialog(roomId, viewContext));
}

// A window without a parent. The switches are its children and load their values in their own
// constructors, so the dialog has nothing to fill in.
RoomOptionsDialog::RoomOptionsDialog(qint64 roomId, ViewContext* viewContext)
    : QWidget(nullptr),
      m_autoAdd(new AutoAddNewUsersToRoomToggle(roomId, viewContext, this)),
      m_selfAdd(new CanUsersSelfAddToRoomToggle(roomId, viewContext, this)),
      m_selfRemove(new CanUsersSelfRemoveFromRoomToggle(roomId, viewContext, this)) {
  // Name and id are joined before the single arg() call, giving for example "Team #42". A "%1"
  // inside a room name is thus shown as it is and not taken for a place to fill.
  setWindowTitle(Msg::roomPropertiesTitle().arg(viewContext->model()->roomDisplayName(roomId) + QStringLiteral(" #") +
                                                QString::number(roomId)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_autoAdd);
  layout->addWidget(m_selfAdd);
  layout->addWidget(m_selfRemove);
}

}  // namespace room_actions_impl

#include "views/room_actions/impl/moc_RoomOptionsDialog.cpp"
