/*
 * Shows the forms for cloning and renaming a group chat and sends their requests. Both forms are
 * top-level widgets opened through ToolWidgetPopup, enable their button only for a name that is
 * not blank, trim the name before sending and delete themselves on closing. They differ after the
 * click: cloning stays open until the response arrives and then passes it to a handler that opens
 * the new room, while renaming closes at once.
 */
#include "views/room_actions/impl/RoomForms.h"

#include <QDebug>
#include <QGuiApplication>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/ClonePublicRoomRequest.h"
#include "protocol/RenamePublicRoomRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/room_actions/impl/Msg.h"
#include "views/room_actions/impl/PublicRoomNameEdit.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace room_actions_impl {

namespace {

QString storedNameOfRoom(qint64 roomId, ViewContext* viewContext) {
  return viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId).roomName();
}

}  // namespace

// ---- cloning ----

void ClonePublicRoomWidget::popup(qint64 roomId, ViewContext* viewContext) {
  // The form gets no parent, as it is a window of its own. The room id is the sub-key, so the
  // forms for rooms 7 and 8 can be open side by side.
  auto* form = new ClonePublicRoomWidget(roomId, viewContext, nullptr);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::signatureNameOf<ClonePublicRoomWidget>())
      .withSubKey(roomId)
      .popUp(form);
}

const QString& ClonePublicRoomWidget::titleText() { return Msg::cloneThisChatRoom(); }

ClonePublicRoomWidget::ClonePublicRoomWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_roomId(roomId),
      m_viewContext(viewContext),
      m_nameEdit(new MTextField(this)),
      m_cloneButton(new MButton(Msg::clone(), this)) {
  // close() ends the object's life, so the methods below call it as their last step.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(titleText() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
  m_nameEdit->setLabelText(Msg::clonedRoomName());
  m_nameEdit->setInfoText(Msg::cloneInfo());
  // The stored name, not the display name; the prefix is not translated.
  m_nameEdit->setText(QStringLiteral("Cloned from: ") + storedNameOfRoom(roomId, viewContext));

  auto* layout = new FormLayout(this);
  layout->addWidget(m_nameEdit);
  layout->addButtonBar(m_cloneButton);
  layout->addStretch();

  connect(m_nameEdit, &MTextField::textChanged, this, &ClonePublicRoomWidget::adjustControls);
  connect(m_cloneButton, &QAbstractButton::clicked, this, &ClonePublicRoomWidget::onCreateButtonClicked);
  // The text was set before the signal was connected, so the button's first state has to be worked
  // out by hand.
  adjustControls();
  m_nameEdit->setFocusLater();
}

void ClonePublicRoomWidget::adjustControls() { m_cloneButton->setEnabled(!m_nameEdit->text().trimmed().isEmpty()); }

// Trims again, since the button state is based on the trimmed text but the field keeps the spaces:
// "  Team " is sent as "Team". The check for an empty name covers calls that do not come from the
// enabled button, as this is a public slot.
void ClonePublicRoomWidget::onCreateButtonClicked() {
  const QString name = m_nameEdit->text().trimmed();
  if (name.isEmpty()) {
    qCritical().noquote() << "The roomName is empty";
    return;
  }
  const ClonePublicRoomRequest request(Request::nextRequestId(), m_roomId, name);
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  // Without a watcher there is no response to wait for; the form then stays open with the typed
  // name.
  if (watcher) connect(watcher, &RequestWatcher::response, this, &ClonePublicRoomWidget::onResponse);
}

void ClonePublicRoomWidget::onResponse(const Response& response) {
  // An error closes the form too: the request overlay of the main widget tells the user.
  if (const auto* cloned = dynamic_cast<const ClonePublicRoomResponse*>(&response)) {
    // The handler receives the view context and not the form, so it can go on waiting for the new
    // room after the form has closed below.
    new ClonePublicRoomResponseHandler(*cloned, m_viewContext);
  }
  close();
}

// Repacks the request id, the error and the created room's id as the response to a creation, so
// that the base class treats a clone just like a new group chat.
ClonePublicRoomResponseHandler::ClonePublicRoomResponseHandler(const ClonePublicRoomResponse& response,
                                                               ViewContext* viewContext)
    : CreatePublicRoomResponseHandler(
          CreatePublicRoomResponse(response.requestId(), response.error(), response.createdRoomId()), viewContext) {}

// ---- renaming ----

void RenamePublicRoomWidget::popup(qint64 roomId, ViewContext* viewContext) {
  auto* form = new RenamePublicRoomWidget(roomId, viewContext, nullptr);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::signatureNameOf<RenamePublicRoomWidget>())
      .withSubKey(roomId)
      .popUp(form);
}

const QString& RenamePublicRoomWidget::titleText() { return Msg::renameThisGroupChat(); }

RenamePublicRoomWidget::RenamePublicRoomWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_roomId(roomId),
      m_viewContext(viewContext),
      m_nameEdit(new PublicRoomNameEdit(roomId, viewContext->model()->engine(), this)),
      m_renameButton(new MButton(Msg::rename(), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  const QString name = storedRoomName();
  setWindowTitle(name + QStringLiteral(" - ") + titleText());
  m_nameEdit->setLabelText(Msg::groupChatName());
  m_nameEdit->setText(name);

  auto* layout = new FormLayout(this);
  layout->addWidget(m_nameEdit);
  // Ten device-independent units, converted for the screen's resolution.
  layout->addSpacing(DpiInfo(this).dipToLogicalY(10));
  layout->addButtonBar(m_renameButton);
  layout->addStretch();

  // Connected after setText() above, so filling in the present name does not count as a change by
  // the user.
  connect(m_nameEdit, &MTextField::textChanged, this, &RenamePublicRoomWidget::adjustControls);
  connect(m_renameButton, &QAbstractButton::clicked, this, &RenamePublicRoomWidget::onRenameButtonClicked);
  m_nameEdit->selectAll();
  m_nameEdit->setFocusLater();
  // Nothing to send until the name was touched.
  m_renameButton->setEnabled(false);
}

QString RenamePublicRoomWidget::storedRoomName() const { return storedNameOfRoom(m_roomId, m_viewContext); }

// Looks only for a blank name; an unchanged one is dealt with on the click.
void RenamePublicRoomWidget::adjustControls() { m_renameButton->setEnabled(!m_nameEdit->text().trimmed().isEmpty()); }

void RenamePublicRoomWidget::onRenameButtonClicked() {
  const QString name = m_nameEdit->text().trimmed();
  if (name.isEmpty()) {
    qCritical().noquote() << "The roomName is empty";
    return;
  }
  // The stored name is read anew, not remembered from the opening. If the form opened with "A" and
  // the room has since become "B", entering "B" just closes the form, while "A" is sent as a
  // change. "B " counts as "B" because of the trimming.
  if (name == storedRoomName()) {
    close();
    return;
  }
  sendRenamePublicRoomRequestAndClose();
}

// Does not check for an empty or unchanged name; onRenameButtonClicked() does so before it calls
// this.
void RenamePublicRoomWidget::sendRenamePublicRoomRequestAndClose() {
  const RenamePublicRoomRequest request(Request::nextRequestId(), m_roomId, m_nameEdit->text().trimmed());
  m_viewContext->network()->sendUserTriggeredRequest(request, this);
  close();
}

}  // namespace room_actions_impl

#include "views/room_actions/impl/moc_RoomForms.cpp"
