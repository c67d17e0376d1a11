/*
 * Takes a name for a group chat, asks the server to create it and brings the new room into view.
 * The click sends a request, and its response closes the form. A successful response also leaves a
 * handler behind, which outlives the form and waits for the engine event with the same room id,
 * because the response can arrive before the room is in the local data. Live handlers are kept in
 * one list, which each joins in its constructor and leaves in its destructor.
 */
#include "views/room_actions/impl/CreatePublicRoomWidget.h"

#include <QDebug>
#include <QGuiApplication>
#include <QTimer>

#include "config/Profile.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/CreatePublicRoomRequest.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/room_actions/impl/Msg.h"
#include "views/room_actions/impl/PublicRoomNameEdit.h"
#include "widgets/form_layout/FormLayout.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace room_actions_impl {

namespace {

// Counted from the successful response, when the handler is built, not from the click.
constexpr int kShowCreatedRoomTimeoutMs = 10'000;

// The list owns nothing: the pointers stay valid because the destructor takes them out. It has no
// lock, so handlers must be created and destroyed on one thread.
QList<CreatePublicRoomResponseHandler*>& createPublicRoomResponseHandlers() {
  static QList<CreatePublicRoomResponseHandler*> handlers;
  return handlers;
}

}  // namespace

void CreatePublicRoomWidget::popup(ViewContext* viewContext) {
  auto* form = new CreatePublicRoomWidget(viewContext, nullptr);
  ToolWidgetPopup(viewContext, ToolWidgetPopup::signatureNameOf<CreatePublicRoomWidget>()).popUp(form);
}

const QString& CreatePublicRoomWidget::titleText() { return Msg::createGroupChat(); }

CreatePublicRoomWidget::CreatePublicRoomWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent),
      m_viewContext(viewContext),
      m_nameEdit(new PublicRoomNameEdit(viewContext->model()->engine(), this)),
      m_createButton(new MButton(Msg::create(), this)) {
  // close() in onResponse() therefore also destroys the form. If the user closes it while the
  // request is under way, its connection to the watcher goes too, so no handler is made and the
  // new room is not opened.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(titleText() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
  m_nameEdit->setLabelText(Msg::groupChatName());
  m_nameEdit->setInfoText(Msg::groupChatPurpose());

  auto* layout = new FormLayout(this);
  layout->addWidget(m_nameEdit);
  layout->addSpacing(DpiInfo(this).dipToLogicalY(10));
  layout->addButtonBar(m_createButton);
  layout->addStretch();

  connect(m_nameEdit, &MTextField::textChanged, this, &CreatePublicRoomWidget::adjustControls);
  connect(m_createButton, &QAbstractButton::clicked, this, &CreatePublicRoomWidget::onCreateButtonClicked);
  // The empty field has sent no textChanged yet, so this call is what disables the button at the
  // start.
  adjustControls();
  m_nameEdit->setFocusLater();
}

void CreatePublicRoomWidget::adjustControls() {
  // Only emptiness counts: a taken or too long name is the server's to refuse.
  m_createButton->setEnabled(!m_nameEdit->text().trimmed().isEmpty());
}

// A public slot can be called without the button, so the name is tested again here;
// sendCreatePublicRoomRequest() itself does not test it.
void CreatePublicRoomWidget::onCreateButtonClicked() {
  if (m_nameEdit->text().trimmed().isEmpty()) {
    qCritical().noquote() << "The roomName is empty";
    return;
  }
  sendCreatePublicRoomRequest();
}

void CreatePublicRoomWidget::sendCreatePublicRoomRequest() {
  // Outer spaces are cut off as in the checks: "  Team  " is sent as "Team".
  const CreatePublicRoomRequest request(Request::nextRequestId(), m_nameEdit->text().trimmed());
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(request, this);
  // Without a watcher no response reaches the form, and it stays open.
  if (watcher) connect(watcher, &RequestWatcher::response, this, &CreatePublicRoomWidget::onResponse);
}

void CreatePublicRoomWidget::onResponse(const Response& response) {
  // An error closes the form too: the request overlay of the main widget tells the user.
  if (const auto* created = dynamic_cast<const CreatePublicRoomResponse*>(&response)) {
    // Nobody keeps this pointer; the handler copies the response and deletes itself later.
    new CreatePublicRoomResponseHandler(*created, m_viewContext);
  }
  close();
}

CreatePublicRoomResponseHandler::CreatePublicRoomResponseHandler(const CreatePublicRoomResponse& response,
                                                                 ViewContext* viewContext)
    : QObject(nullptr), m_response(response), m_viewContext(viewContext) {
  createPublicRoomResponseHandlers().append(this);
  connect(viewContext->model()->engine(), &Engine::engineEvent, this,
          &CreatePublicRoomResponseHandler::onEngineEvent);
  // A child timer: it dies with the handler. An error response never brings the room, and the
  // timer alone ends the handler.
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  // A coarse timer may be off by about 5%, here half a second, which does not matter for giving
  // up.
  timer->setTimerType(Qt::CoarseTimer);
  connect(timer, &QTimer::timeout, this, &QObject::deleteLater);
  timer->start(kShowCreatedRoomTimeoutMs);
  // The view context may go first (the profile closed): the handler goes with it.
  connect(viewContext, &QObject::destroyed, this, &QObject::deleteLater);
}

CreatePublicRoomResponseHandler::~CreatePublicRoomResponseHandler() {
  createPublicRoomResponseHandlers().removeOne(this);
}

const QList<CreatePublicRoomResponseHandler*>& CreatePublicRoomResponseHandler::liveHandlers() {
  return createPublicRoomResponseHandlers();
}

// Rooms created by others raise the same event, hence the comparison of ids. The type test must
// come first, as it alone justifies the static_cast.
void CreatePublicRoomResponseHandler::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::RoomCreated) return;
  if (static_cast<const RoomCreatedEngineEvent&>(event).roomId() != m_response.createdRoomId()) return;
  m_viewContext->showRoom(m_response.createdRoomId());
  // deleteLater() acts only back in the event loop; until then another event could show the room
  // again.
  disconnect(m_viewContext->model()->engine(), nullptr, this, nullptr);
  deleteLater();
}

}  // namespace room_actions_impl

#include "views/room_actions/impl/moc_CreatePublicRoomWidget.cpp"
