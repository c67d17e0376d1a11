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
  virtual FlatSet<qint64> attachmentIdsByUserId(qint64 userId) = 0;
  virtual void deleteAttachmentsByTextMessageId(qint64 textMessageId) = 0;
  virtual void deleteAttachmentsByUserId(qint64 userId) = 0;
  virtual QByteArray attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) = 0;
  // The room's map cut into pages of attachmentsPerPage (EntityIdToLastModifiedMap::paginate).
  virtual EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int attachmentsPerPage) = 0;
  virtual qint64 attachmentCount() = 0;
};
