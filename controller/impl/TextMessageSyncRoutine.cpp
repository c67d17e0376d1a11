#include "controller/impl/TextMessageSyncRoutine.h"

#include <QDebug>
#include <QElapsedTimer>

#include "controller/ControllerNeeds.h"
#include "controller/impl/LatestTextMessagesGetter.h"
#include "controller/impl/SyncTexts.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/TextMessageIdToLastModifiedRequest.h"
#include "protocol/TextMessageIdToLastModifiedResponse.h"
#include "protocol/TextMessagePagesRequest.h"
#include "protocol/TextMessagePagesResponse.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "protocol/TextMessagesRequest.h"
#include "protocol/TextMessagesResponse.h"

namespace controller_impl {

TextMessageSyncRoutine::TextMessageSyncRoutine(ControllerNeeds* needs, QObject* parent)
    : PagedEntitySyncRoutine(needs, parent) {
  setDisplayText(SyncTexts::synchronizingTextMessages());
}

void TextMessageSyncRoutine::start() {
  delete m_latestTextMessagesGetter.data();
  m_latestTextMessagesGetter = new LatestTextMessagesGetter(needs(), this);
  connect(m_latestTextMessagesGetter, &LatestTextMessagesGetter::finished, this,
          &TextMessageSyncRoutine::startNextCycle);
  m_latestTextMessagesGetter->startAndDeleteLater();
}

void TextMessageSyncRoutine::processResponse(const Response& response) {
  switch (response.type().value()) {
    case NetworkMessageType::TextMessageSummaryChecksumsResponse:
      onSummary(static_cast<const TextMessageSummaryChecksumsResponse&>(response).roomIdToChecksumMap());
      break;
    case NetworkMessageType::TextMessagePagesResponse: {
      const auto& pages = static_cast<const TextMessagePagesResponse&>(response);
      onPages(pages.roomId(), pages.textMessagePages());
      break;
    }
    case NetworkMessageType::TextMessageIdToLastModifiedResponse: {
      const auto& map = static_cast<const TextMessageIdToLastModifiedResponse&>(response);
      onIdToLastModifiedMap(map.roomId(), map.requestedTextMessageIdRange(), map.textMessageIdToLastModifiedMap());
      break;
    }
    case NetworkMessageType::TextMessagesResponse:
      process(static_cast<const TextMessagesResponse&>(response));
      break;
    default:
      break;
  }
}

void TextMessageSyncRoutine::process(const TextMessagesResponse& response) {
  // The next pass opens with a question about the server's data alone: asked before the batch is
  // written, it is answered while the client writes, and its answer is compared once the batch is
  // in, since responses reach this thread only between turns of its event loop.
  startNextCycle();
  if (!response.textMessages().isEmpty()) {
    QElapsedTimer elapsed;
    elapsed.start();
    engine()->textMessageEngine()->createOrUpdateTextMessages(response.textMessages());
    qDebug() << response.textMessages().size() << "TextMessage-s created/updated;" << elapsed.elapsed()
             << "millis elapsed.";
  }
}

QString TextMessageSyncRoutine::entityName() const { return QStringLiteral("TextMessage-s"); }

void TextMessageSyncRoutine::sendSummaryRequest() {
  sendToServer(TextMessageSummaryChecksumsRequest(Request::nextRequestId(), EntitiesPerPage));
}

void TextMessageSyncRoutine::sendPagesRequest(qint64 roomId) {
  sendToServer(TextMessagePagesRequest(Request::nextRequestId(), roomId, EntitiesPerPage));
}

void TextMessageSyncRoutine::sendIdToLastModifiedRequest(qint64 roomId, const EntityIdRange& range) {
  sendToServer(TextMessageIdToLastModifiedRequest(Request::nextRequestId(), roomId, range));
}

void TextMessageSyncRoutine::sendEntitiesRequest(const FlatSet<qint64>& ids) {
  sendToServer(TextMessagesRequest(Request::nextRequestId(), ids));
}

QByteArray TextMessageSyncRoutine::localSummaryChecksum(qint64 roomId) const {
  return engine()->textMessageEngine()->textMessageSummaryChecksum(roomId, EntitiesPerPage);
}

bool TextMessageSyncRoutine::prepareLocalSummaryChecksum(qint64 roomId, int maxRows, qint64* rowsRead) const {
  return engine()->textMessageEngine()->prepareTextMessageSummaryChecksum(roomId, EntitiesPerPage, maxRows, rowsRead);
}

EntityPageList TextMessageSyncRoutine::localPages(qint64 roomId) const {
  return engine()->textMessageEngine()->paginateTextMessagesByRoomId(roomId, EntitiesPerPage);
}

EntityIdToLastModifiedMap TextMessageSyncRoutine::localIdToLastModifiedMap(qint64 roomId,
                                                                          const EntityIdRange& range) const {
  return engine()->textMessageEngine()->textMessageIdToLastModifiedMap(roomId, range);
}

void TextMessageSyncRoutine::deleteLocalRange(qint64 roomId, const EntityIdRange& range) {
  engine()->textMessageEngine()->deleteTextMessagesByRoomIdAndTextMessageIdRange(roomId, range);
}

void TextMessageSyncRoutine::deleteLocalEntity(qint64 id) {
  TextMessageEngine* textMessageEngine = engine()->textMessageEngine();
  // A reply goes with its deleted parent, so an id of the list may be gone already.
  if (!textMessageEngine->findTextMessageByTextMessageId(id).isNull())
    textMessageEngine->deleteTextMessageByTextMessageId(id);
}

EntityIdToLastModifiedMap TextMessageSyncRoutine::serverIdToLastModifiedMap(const Response& response) const {
  if (response.type() != NetworkMessageType::TextMessageIdToLastModifiedResponse)
    return EntityIdToLastModifiedMap();
  return static_cast<const TextMessageIdToLastModifiedResponse&>(response).textMessageIdToLastModifiedMap();
}

}  // namespace controller_impl

#include "controller/impl/moc_TextMessageSyncRoutine.cpp"
