/*
 * Fills in the hooks of the paged comparison for attachments, so that the base class can drive the
 * comparison while this class knows the message types and the engine calls. It adds no fields of
 * its own: the state of a pass lives in the base classes.
 */
#pragma once
// Last stage of a cycle: the attachment records (not their files), compared room by room.
#include "controller/impl/PagedEntitySyncRoutine.h"

class AttachmentsResponse;

namespace controller_impl {

class AttachmentSyncRoutine : public PagedEntitySyncRoutine {
  Q_OBJECT

 public:
  AttachmentSyncRoutine(ControllerNeeds* needs, QObject* parent);

 public slots:
  void start() override;

 protected:
  void processResponse(const Response& response) override;

  QString entityName() const override;
  void sendSummaryRequest() override;
  void sendPagesRequest(qint64 roomId) override;
  void sendIdToLastModifiedRequest(qint64 roomId, const EntityIdRange& range) override;
  void sendEntitiesRequest(const FlatSet<qint64>& ids) override;
  QByteArray localSummaryChecksum(qint64 roomId) const override;
  bool prepareLocalSummaryChecksum(qint64 roomId, int maxRows, qint64* rowsRead) const override;
  EntityPageList localPages(qint64 roomId) const override;
  EntityIdToLastModifiedMap localIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) const override;
  void deleteLocalRange(qint64 roomId, const EntityIdRange& range) override;
  void deleteLocalEntity(qint64 id) override;
  // Reads the map out of a response without acting on it, unlike processResponse(); a response of
  // another type yields an empty map.
  EntityIdToLastModifiedMap serverIdToLastModifiedMap(const Response& response) const override;

 private:
  void process(const AttachmentsResponse& response);
};

}  // namespace controller_impl
