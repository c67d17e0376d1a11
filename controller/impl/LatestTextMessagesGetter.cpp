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
  Engine* engine = m_needs->model()->engine();
  if (!engine->textMessageEngine()->latestTextMessagesInRoom(roomId, 0, 1).isEmpty()) {
    QTimer::singleShot(0, this, &LatestTextMessagesGetter::handleNextRoom);
    return;
  }
  m_requestId = Request::nextRequestId();
  m_needs->network()->sendToServer(LatestTextMessagesInRoomRequest(m_requestId, roomId, 0, MaxTextMessagesPerRoom));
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
  Engine* engine = m_needs->model()->engine();
  if (!response.textMessages().isEmpty())
    engine->textMessageEngine()->createOrUpdateTextMessages(response.textMessages());
  qDebug() << response.textMessages().size() << "TextMessage-s created/updated during synchronization cycle.";
  if (!response.attachments().isEmpty())
    engine->attachmentEngine()->createOrUpdateAttachments(response.attachments());
  qDebug() << response.attachments().size() << "Attachment-s created/updated during synchronization cycle.";
  QTimer::singleShot(0, this, &LatestTextMessagesGetter::handleNextRoom);
}

}  // namespace controller_impl

#include "controller/impl/moc_LatestTextMessagesGetter.cpp"
