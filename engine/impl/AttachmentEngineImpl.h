/*
 * Declares the engine for attachments: writes by single attachment, by set, or by room and id
 * range, plus const lookups, paging and checksums. EngineImpl creates it after the text message
 * engine and relays its engineEvent signal, so listeners can connect to the one Engine instead of
 * to this class.
 */
#pragma once
#include "engine/AttachmentEngine.h"

class Engine;
class EngineEvent;
class Storage;
class TextMessage;

namespace engine_impl {

// The only writer of the attachments of text messages. An attachment always lives in the room of
// its text message.
class AttachmentEngineImpl : public AttachmentEngine {
  Q_OBJECT

 public:
  // Called through EngineImpl::createEntityEngine(), which passes these two arguments in this
  // order to each entity engine class it builds.
  AttachmentEngineImpl(Storage* storage, Engine* engine);

  Attachment createAttachment(qint64 textMessageId, const QString& fileName, qint64 fileSize) override;
  void createAttachment(const Attachment& attachment) override;
  void updateAttachment(const Attachment& attachment) override;
  void updateAttachmentState(qint64 attachmentId, const AttachmentState& state) override;
  void createOrUpdateAttachments(const AttachmentSet& attachments) override;
  void deleteAttachmentByAttachmentId(qint64 attachmentId) override;
  void deleteAttachmentsByRoomIdAndAttachmentIdRange(qint64 roomId, const EntityIdRange& range) override;
  void moveAttachmentToAnotherTextMessage(qint64 attachmentId, qint64 textMessageId) override;
  Attachment findAttachmentByAttachmentId(qint64 attachmentId) const override;
  AttachmentSet attachmentsByTextMessageId(qint64 textMessageId) const override;
  AttachmentSet attachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) const override;
  EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int perPage) const override;
  QByteArray attachmentsSummaryChecksum(qint64 roomId, int perPage) const override;
  bool prepareAttachmentsSummaryChecksum(qint64 roomId, int perPage, int maxRows, qint64* rowsRead) override;
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) const override;
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) const override;
  qint64 attachmentCount() const override;

 signals:
  // createEntityEngine() connects to this signal by name from a template, so an entity engine
  // without a signal called engineEvent would not compile there.
  void engineEvent(const EngineEvent& event);

 private:
  // Logs and answers false when the attachment could not be stored under its text message.
  bool canBePlacedUnderItsTextMessage(const Attachment& attachment) const;

  // One storage shared by the entity engines; EngineImpl is its QObject parent, so it is not
  // deleted here.
  Storage* m_storage;
  // The EngineImpl that built this object, through which sister engines are reached.
  Engine* m_engine;
};

}  // namespace engine_impl
