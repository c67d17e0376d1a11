#include "controller/impl/LatestTextMessagesGetter.h"

#include <QDebug>
#include <QTimer>

#include "controller/ControllerNeeds.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/AttachmentSet.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessageSet.h"
#include "network/Network.h"
#include "protocol/LatestTextMessagesInRoomRequest.h"
#include "protocol/LatestTextMessagesInRoomResponse.h"
#include "protocol/NetworkMessageType.h"

namespace controller_impl {

LatestTextMessagesGetter::LatestTextMessagesGetter(ControllerNeeds* needs, QObject* parent)
    : QObject(parent), m_needs(needs) {
  connect(m_needs->network(), &Network::networkMessage, this, &LatestTextMessagesGetter::onNetworkMessage);
}

void LatestTextMessagesGetter::startAndDeleteLater() {
  m_roomIds = m_needs->model()->engine()->roomEngine()->allRooms().roomIds().list();
  QTimer::singleShot(0, this, &LatestTextMessagesGetter::handleNextRoom);
}

void LatestTextMessagesGetter::handleNextRoom() {
  if (m_roomIds.isEmpty()) {
    emit finished();
    deleteLater();
    return;
  }
  const qint64 roomId = m_roomIds.takeFirst();
  if (holdsTextMessages(roomId)) {
    QTimer::singleShot(0, this, &LatestTextMessagesGetter::handleNextRoom);
    return;
  }
  request(roomId);
}

bool LatestTextMessagesGetter::holdsTextMessages(qint64 roomId) const {
  return !m_needs->model()->engine()->textMessageEngine()->latestTextMessagesInRoom(roomId, 0, 1).isEmpty();
}

void LatestTextMessagesGetter::request(qint64 roomId) {
  m_requestId = Request::nextRequestId();
  m_needs->network()->sendToServer(LatestTextMessagesInRoomRequest(m_requestId, roomId, 0, MaxTextMessagesPerRoom));
}

bool LatestTextMessagesGetter::requestNextRoomBeforeWriting(const TextMessageSet& answer) {
  // Only messages new to the profile: writing them adds to their rooms and takes from none, so a
  // room that holds messages now still holds them afterwards.
  if (!m_needs->model()->engine()->textMessageEngine()->existingTextMessageIds(answer.textMessageIds()).isEmpty())
    return false;
  while (!m_roomIds.isEmpty()) {
    const qint64 roomId = m_roomIds.first();
    if (holdsTextMessages(roomId)) {
      m_roomIds.removeFirst();
      continue;
    }
    // The answer brings this room messages, which may or may not be stored: only after the write
    // is it known whether the room still needs asking.
    if (answer.containsTextMessagesFromRoom(roomId))
      return false;
    m_roomIds.removeFirst();
    request(roomId);
    return true;
  }
  return false;
}

void LatestTextMessagesGetter::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() != NetworkMessageType::LatestTextMessagesInRoomResponse)
    return;
  const auto& response = static_cast<const LatestTextMessagesInRoomResponse&>(message);
  if (m_requestId == -1 || response.requestId() != m_requestId)
    return;
  m_requestId = -1;
  handle(response);
}

void LatestTextMessagesGetter::handle(const LatestTextMessagesInRoomResponse& response) {
  // The next room is asked for before this answer is written wherever writing it cannot change
  // which room that is, so that the server answers while the client writes. Its answer is handled
  // after this one, since answers reach this thread only between turns of its event loop.
  const bool nextRequested = requestNextRoomBeforeWriting(response.textMessages());
  Engine* engine = m_needs->model()->engine();
  if (!response.textMessages().isEmpty())
    engine->textMessageEngine()->createOrUpdateTextMessages(response.textMessages());
  qDebug() << response.textMessages().size() << "TextMessage-s created/updated during synchronization cycle.";
  if (!response.attachments().isEmpty())
    engine->attachmentEngine()->createOrUpdateAttachments(response.attachments());
  qDebug() << response.attachments().size() << "Attachment-s created/updated during synchronization cycle.";
  if (!nextRequested)
    QTimer::singleShot(0, this, &LatestTextMessagesGetter::handleNextRoom);
}

}  // namespace controller_impl

#include "controller/impl/moc_LatestTextMessagesGetter.cpp"
