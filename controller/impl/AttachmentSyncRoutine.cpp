/*
 * Supplies the attachment side of the paged comparison with the server: typed requests, local
 * checksums, pages and id maps read from the attachment engine, and the writes that follow.
 * Responses narrow the difference step by step, from summary checksums to the pages of a room,
 * then to id-to-last-modified maps, then to the attachments themselves. The first three kinds are
 * handed to the base class; the last is stored here and begins another pass.
 */
#include "controller/impl/AttachmentSyncRoutine.h"

#include <QDebug>

#include "controller/ControllerNeeds.h"
#include "controller/impl/SyncTexts.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "model/Model.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "protocol/AttachmentIdToLastModifiedRequest.h"
#include "protocol/AttachmentIdToLastModifiedResponse.h"
#include "protocol/AttachmentPagesRequest.h"
#include "protocol/AttachmentPagesResponse.h"
#include "protocol/AttachmentSummaryChecksumsRequest.h"
#include "protocol/AttachmentSummaryChecksumsResponse.h"
#include "protocol/AttachmentsRequest.h"
#include "protocol/AttachmentsResponse.h"
#include "protocol/NetworkMessageType.h"

namespace controller_impl {

AttachmentSyncRoutine::AttachmentSyncRoutine(ControllerNeeds* needs, QObject* parent)
    : PagedEntitySyncRoutine(needs, parent) {
  setDisplayText(SyncTexts::synchronizingAttachments());
}

void AttachmentSyncRoutine::start() { startNextCycle(); }

void AttachmentSyncRoutine::processResponse(const Response& response) {
  // Each case unpacks its message into plain arguments, so the methods it calls in the base class
  // need no knowledge of attachment messages. Types not listed are ignored.
  switch (response.type().value()) {
    case NetworkMessageType::AttachmentSummaryChecksumsResponse:
      onSummary(static_cast<const AttachmentSummaryChecksumsResponse&>(response).roomIdToChecksumMap());
      break;
    // The braces give the reference its own scope; without them a later case label would jump past
    // its initialization, which C++ rejects.
    case NetworkMessageType::AttachmentPagesResponse: {
      const auto& pages = static_cast<const AttachmentPagesResponse&>(response);
      onPages(pages.roomId(), pages.attachmentPages());
      break;
    }
    case NetworkMessageType::AttachmentIdToLastModifiedResponse: {
      const auto& map = static_cast<const AttachmentIdToLastModifiedResponse&>(response);
      onIdToLastModifiedMap(map.roomId(), map.requestedAttachmentIdRange(), map.attachmentIdToLastModifiedMap());
      break;
    }
    case NetworkMessageType::AttachmentsResponse:
      process(static_cast<const AttachmentsResponse&>(response));
      break;
    default:
      break;
  }
}

// A batch of attachments ends one pass, not the routine: another pass follows, so the written
// batch is itself subject to comparison.
void AttachmentSyncRoutine::process(const AttachmentsResponse& response) {
  // Asked before the batch is written, as the text messages' next pass is.
  startNextCycle();
  // An empty answer skips the write, but the next pass has been started all the same.
  if (!response.attachments().isEmpty())
    engine()->attachmentEngine()->createOrUpdateAttachments(response.attachments());
  qDebug() << response.attachments().size() << "Attachment-s created/updated during synchronization cycle.";
}

QString AttachmentSyncRoutine::entityName() const { return QStringLiteral("Attachment-s"); }

// EntitiesPerPage goes to the server here and to the local checksum and paging calls below; both
// sides must cut pages at the same size, or their checksums and pages would not be comparable.
void AttachmentSyncRoutine::sendSummaryRequest() {
  sendToServer(AttachmentSummaryChecksumsRequest(Request::nextRequestId(), EntitiesPerPage));
}

// Like the other requests here, this goes through sendToServer() so that its id becomes the
// awaited one; sent directly through the network object, its response would match nothing and be
// dropped.
void AttachmentSyncRoutine::sendPagesRequest(qint64 roomId) {
  sendToServer(AttachmentPagesRequest(Request::nextRequestId(), roomId, EntitiesPerPage));
}

void AttachmentSyncRoutine::sendIdToLastModifiedRequest(qint64 roomId, const EntityIdRange& range) {
  sendToServer(AttachmentIdToLastModifiedRequest(Request::nextRequestId(), roomId, range));
}

void AttachmentSyncRoutine::sendEntitiesRequest(const FlatSet<qint64>& ids) {
  sendToServer(AttachmentsRequest(Request::nextRequestId(), ids));
}

QByteArray AttachmentSyncRoutine::localSummaryChecksum(qint64 roomId) const {
  return engine()->attachmentEngine()->attachmentsSummaryChecksum(roomId, EntitiesPerPage);
}

bool AttachmentSyncRoutine::prepareLocalSummaryChecksum(qint64 roomId, int maxRows, qint64* rowsRead) const {
  return engine()->attachmentEngine()->prepareAttachmentsSummaryChecksum(roomId, EntitiesPerPage, maxRows, rowsRead);
}

EntityPageList AttachmentSyncRoutine::localPages(qint64 roomId) const {
  return engine()->attachmentEngine()->paginateAttachmentsByRoomId(roomId, EntitiesPerPage);
}

EntityIdToLastModifiedMap AttachmentSyncRoutine::localIdToLastModifiedMap(qint64 roomId,
                                                                         const EntityIdRange& range) const {
  return engine()->attachmentEngine()->attachmentIdToLastModifiedMap(roomId, range);
}

void AttachmentSyncRoutine::deleteLocalRange(qint64 roomId, const EntityIdRange& range) {
  engine()->attachmentEngine()->deleteAttachmentsByRoomIdAndAttachmentIdRange(roomId, range);
}

void AttachmentSyncRoutine::deleteLocalEntity(qint64 id) { engine()->attachmentEngine()->deleteAttachmentByAttachmentId(id); }

EntityIdToLastModifiedMap AttachmentSyncRoutine::serverIdToLastModifiedMap(const Response& response) const {
  // Tested first because the cast below makes no check at run time.
  if (response.type() != NetworkMessageType::AttachmentIdToLastModifiedResponse)
    return EntityIdToLastModifiedMap();
  return static_cast<const AttachmentIdToLastModifiedResponse&>(response).attachmentIdToLastModifiedMap();
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentSyncRoutine.cpp"
