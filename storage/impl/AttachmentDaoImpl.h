#pragma once
// The table ATTACHMENT: the server's attachment records, each of one text message of one room,
// with the per-room synchronisation map and checksum.
#include "storage/AttachmentDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class AttachmentDaoImpl : public AttachmentDao {
 public:
  // Creates the table and its indexes when missing; throws DataLayerException.
  explicit AttachmentDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~AttachmentDaoImpl() override;

  AttachmentDaoImpl(const AttachmentDaoImpl&) = delete;
  AttachmentDaoImpl& operator=(const AttachmentDaoImpl&) = delete;

  qint64 nextAttachmentId() override;
  void insertAttachment(const Attachment& attachment) override;
  void updateAttachment(const Attachment& attachment) override;
  void deleteAttachmentByAttachmentId(qint64 attachmentId) override;
  void deleteAttachmentsByRoomId(qint64 roomId) override;
  Attachment findAttachmentByAttachmentId(qint64 attachmentId) override;
  AttachmentSet selectAttachmentsByTextMessageId(qint64 textMessageId) override;
  AttachmentSet selectAttachmentsByTextMessageIds(const FlatSet<qint64>& textMessageIds) override;
  AttachmentSet selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) override;
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) override;
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) override;
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMapAfter(qint64 roomId, qint64 afterAttachmentId,
                                                               int limit) override;
  FlatSet<qint64> attachmentIdsByUserId(qint64 userId) override;
  void deleteAttachmentsByTextMessageId(qint64 textMessageId) override;
  void deleteAttachmentsByUserId(qint64 userId) override;
  QByteArray attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) override;
  EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int attachmentsPerPage) override;
  qint64 attachmentCount() override;

 private:
  // The ten columns of "SELECT *" in table order.
  static Attachment fromRow(SQLiteStatementWrapper* statement);
  static AttachmentSet allAttachments(SQLiteStatementWrapper* statement);
  static EntityIdToLastModifiedMap idToLastModifiedMap(SQLiteStatementWrapper* statement);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
