/*
 * Turns a clicked link into navigation inside the application. The URL is parsed into an entity
 * type and an id, and the handler for that type looks the id up in the local engine data, then
 * either shows the entity or pops up a "not found" box. Only an unknown room goes further: a
 * SelfAddToRoomTask asks the server to add the viewer and then waits for the room to appear as an
 * engine event. Response, engine event, network state and timeout can each end that task, and they
 * all meet in finish(), which lets the first outcome win.
 */
#include "views/text_message_widget/impl/UrlClickHandler.h"

#include <QTimer>
#include <QUrl>

#include "core/internationalization/TrCommon.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/Attachment.h"
#include "model_types/DiscussionChart.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "view_util/OpenDiscussionPosition.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/EntityUrl.h"
#include "views/message_kit/ExternalLinkOpener.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/impl/Texts.h"
#include "widgets/maction/MAction.h"
#include "widgets/mmenu/MMenu.h"

namespace text_message_widget_impl {

void UrlClickHandler::handle(const QUrl& url) const {
  using text_message_view_kit::EntityUrl;
  const EntityUrl entity = EntityUrl::fromUrl(url);
  switch (entity.m_entityType) {
    case EntityUrl::User:
      handleUserRef(entity.m_entityId);
      return;
    case EntityUrl::Room:
      handleRoomRef(entity.m_entityId);
      return;
    case EntityUrl::Message:
      handleMessageRef(entity.m_entityId);
      return;
    case EntityUrl::Attachment:
      handleAttachmentRef(entity.m_entityId);
      return;
    default:
      // Links in messages are outside input: the shared check decides what may open.
      text_message_view_kit::ExternalLinkOpener::open(url, m_viewContext->hostWidgetForPopupIn());
      return;
  }
}

void UrlClickHandler::handleUserRef(qint64 userId) const {
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
  if (user.isNull()) {
    popupInvalidLinkMsgBox(m_viewContext, texts::userNotFound());
    return;
  }
  // The profile view is plugged in from outside; while the slot is empty, a click on a known user
  // does nothing.
  if (const auto& open = TextMessageWidgetSlots::instance().openUserProfile) open(userId, m_viewContext);
}

// A room missing from the local data may still be a public one the viewer has not joined, so it
// leads to a join attempt and not straight to the message box.
void UrlClickHandler::handleRoomRef(qint64 roomId) const {
  const Room room = m_viewContext->model()->engine()->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    // The lambda below runs on a later turn of the event loop, so it captures this local pointer
    // and not the handler, which need not exist any more by then.
    ViewContext* viewContext = m_viewContext;
    auto* task = new SelfAddToRoomTask(viewContext, roomId, viewContext);
    QObject::connect(task, &SelfAddToRoomTask::error, viewContext,
                     [viewContext] { popupInvalidLinkMsgBox(viewContext, roomNotFoundText()); });
    return;
  }
  // A known room that is not public gets the same text as one that cannot be found.
  if (room.roomType() == RoomType::Public)
    m_viewContext->showRoom(roomId);
  else
    popupInvalidLinkMsgBox(m_viewContext, roomNotFoundText());
}

void UrlClickHandler::handleMessageRef(qint64 textMessageId) const {
  TextMessageEngine* engine = m_viewContext->model()->engine()->textMessageEngine();
  const TextMessage message = engine->findTextMessageByTextMessageId(textMessageId);
  if (message.isNull()) {
    popupInvalidLinkMsgBox(m_viewContext, texts::messageNotFound());
    return;
  }
  // A message with comments opens as a discussion, any other in its place in the room. If message
  // 7 has the comments 9 and 12, a link to 7 opens the discussion at its top, while a link to 12,
  // without comments of its own, shows 12 in the room.
  if (!engine->discussionChartByRoomId(message.roomId()).childrenTextMessageIds(textMessageId).isEmpty())
    m_viewContext->openDiscussion(textMessageId, OpenDiscussionPosition::Top);
  else
    m_viewContext->showTextMessageInRoom(textMessageId);
}

void UrlClickHandler::handleAttachmentRef(qint64 attachmentId) const {
  const Attachment attachment =
      m_viewContext->model()->engine()->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
  if (attachment.isNull()) {
    popupInvalidLinkMsgBox(m_viewContext, texts::attachmentNotFound());
    return;
  }
  m_viewContext->showAttachmentInRoom(attachment.textMessageId(), attachmentId);
}

QString UrlClickHandler::roomNotFoundText() { return texts::roomNotFound(); }

// Static, and given the view context as an argument, so that the join task's error handler can use
// it without a UrlClickHandler.
void UrlClickHandler::popupInvalidLinkMsgBox(ViewContext* viewContext, const QString& text) {
  QWidget* host = viewContext->hostWidgetForPopupIn();
  auto* box = new MMenu(text, host);
  box->setCenterAligned(true);
  // The title of a menu is only its row text in a parent menu; the box shows the text itself.
  box->addTitle(text);
  box->addActions({new MAction(TrCommon::ok(), box)}, Qt::Horizontal);
  box->popupIn(host);
}

// --- Joining a room ---

SelfAddToRoomTask::SelfAddToRoomTask(ViewContext* viewContext, qint64 roomId, QObject* parent)
    : QObject(parent), m_viewContext(viewContext), m_roomId(roomId) {
  Network* network = viewContext->network();
  // Ending here, inside the constructor, still reaches the caller: finish() defers the signal, and
  // handleRoomRef() connects to error() right after construction.
  if (!network->isLoggedIn()) {
    finish(false);
    return;
  }
  m_requestWatcher = network->sendUserTriggeredRequest(
      AddUserToPublicRoomRequest(Request::nextRequestId(), viewContext->model()->myUserId(), roomId), this);
  if (m_requestWatcher) {
    // The failure is reported through error(), which handleRoomRef() turns into its own message
    // box; a second report of the same error is not wanted.
    m_requestWatcher->setShowResponseErrorToUser(false);
    connect(m_requestWatcher.data(), &RequestWatcher::response, this, &SelfAddToRoomTask::onRequestWatcherResponse);
  }
  // The room may arrive before or after the response. Listening from the start covers both orders.
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &SelfAddToRoomTask::onEngineEvent);
  connect(network, &Network::networkStateChanged, this, &SelfAddToRoomTask::onNetworkStateChanged);
}

void SelfAddToRoomTask::finish(bool success) {
  // Several sources can report an end. After RoomCreated has finished the task with success, a
  // logout or timeout before the deletion changes nothing.
  if (m_finished) return;
  m_finished = true;
  // Deferred so that code which has just created the task can connect first.
  QTimer::singleShot(0, this, [this, success] {
    if (success)
      emit done();
    else
      emit error();
  });
  // Queued behind the emit above, so the receivers run while the task still exists.
  QTimer::singleShot(0, this, [this] { deleteLater(); });
}

// A response without an error does not finish the task, because the room itself comes as a
// separate engine event. From here the event has 30000 ms, that is 30 seconds, before the join
// counts as failed. The timer is a child of the task and goes with it when the room arrives in
// time.
void SelfAddToRoomTask::onRequestWatcherResponse(const Response& response) {
  if (response.error().hasError()) {
    finish(false);
    return;
  }
  auto* timeout = new QTimer(this);
  timeout->setSingleShot(true);
  timeout->setTimerType(Qt::CoarseTimer);
  connect(timeout, &QTimer::timeout, this, &SelfAddToRoomTask::onError);
  timeout->start(RoomArrivalTimeoutMillis);
}

void SelfAddToRoomTask::onEngineEvent(const EngineEvent& event) {
  // A finished task lives on until the event loop turns; without the first test, a room arriving
  // in that gap would still be opened after a failure was decided.
  if (m_finished || event.type() != EngineEventType::RoomCreated) return;
  // The cast relies on the type test in the line above, so the two must stay in this order.
  if (static_cast<const RoomCreatedEngineEvent&>(event).roomId() != m_roomId) return;
  m_viewContext->showRoom(m_roomId);
  finish(true);
}

void SelfAddToRoomTask::onNetworkStateChanged() {
  // State changes that leave the user logged in do not disturb the wait.
  if (!m_viewContext->network()->isLoggedIn()) finish(false);
}

void SelfAddToRoomTask::onError() { finish(false); }

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_UrlClickHandler.cpp"
