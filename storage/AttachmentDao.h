#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class Attachment;
class AttachmentSet;
class EntityIdRange;
class EntityIdToLastModifiedMap;
class EntityPageList;

class AttachmentDao {
 public:
  virtual ~AttachmentDao() {}

  virtual qint64 nextAttachmentId() = 0;
  virtual void insertAttachment(const Attachment& attachment) = 0;
  virtual void updateAttachment(const Attachment& attachment) = 0;
  virtual void deleteAttachmentByAttachmentId(qint64 attachmentId) = 0;
  virtual void deleteAttachmentsByRoomId(qint64 roomId) = 0;
  virtual Attachment findAttachmentByAttachmentId(qint64 attachmentId) = 0;
  virtual AttachmentSet selectAttachmentsByTextMessageId(qint64 textMessageId) = 0;
  // The attachments of all these text messages in one read.
  virtual AttachmentSet selectAttachmentsByTextMessageIds(const FlatSet<qint64>& textMessageIds) = 0;
  virtual AttachmentSet selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) = 0;
  virtual EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) = 0;
  // Both ends of the range included.
  virtual EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) = 0;
  // The room's ids above afterAttachmentId with their last-modified times, at most limit of them
  // (all for a negative limit), the lowest first: a large room's map read a share at a time.
  virtual EntityIdToLastModifiedMap attachmentIdToLastModifiedMapAfter(qint64 roomId, qint64 afterAttachmentId,
                                                                       int limit) = 0;
  virtual FlatSet<qint64> attachmentIdsByUserId(qint64 userId) = 0;
  virtual void deleteAttachmentsByTextMessageId(qint64 textMessageId) = 0;
  virtual void deleteAttachmentsByUserId(qint64 userId) = 0;
  virtual QByteArray attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) = 0;
  // Whether attachmentSummaryChecksum answers without reading the database. When not, a store
  // that keeps the rooms' maps reads the next share of the room's, at most maxRows rows, adds the
  // rows it read to *rowsRead, and tells whether the map is whole now. A plain store reads when
  // asked: true.
  virtual bool prepareAttachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage, int maxRows,
                                                qint64* rowsRead);
  // The room's map cut into pages of attachmentsPerPage (EntityIdToLastModifiedMap::paginate).
  virtual EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int attachmentsPerPage) = 0;
  virtual qint64 attachmentCount() = 0;
};
