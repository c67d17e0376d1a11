/*
 * Declares the interface for storing, changing and querying attachments, which are reached by
 * their own id, by text message or by room. The room queries serve paging, a summary checksum and
 * maps of modification times. The checksum works in two steps: prepareAttachmentsSummaryChecksum
 * may be called repeatedly to read a bounded share each time, and once it returns true
 * attachmentsSummaryChecksum answers without reading the database.
 */
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class Attachment;
class AttachmentSet;
class AttachmentState;
class EntityIdRange;
class EntityIdToLastModifiedMap;
class EntityPageList;

class AttachmentEngine : public QObject {
 public:
  explicit AttachmentEngine(QObject* parent) : QObject(parent) {}

  // Builds the record from its parts and returns it, while the overload below takes a complete
  // record and returns nothing.
  virtual Attachment createAttachment(qint64 textMessageId, const QString& fileName, qint64 fileSize) = 0;
  virtual void createAttachment(const Attachment& attachment) = 0;
  virtual void updateAttachment(const Attachment& attachment) = 0;
  virtual void updateAttachmentState(qint64 attachmentId, const AttachmentState& state) = 0;
  virtual void createOrUpdateAttachments(const AttachmentSet& attachments) = 0;
  virtual void deleteAttachmentByAttachmentId(qint64 attachmentId) = 0;
  virtual void deleteAttachmentsByRoomIdAndAttachmentIdRange(qint64 roomId, const EntityIdRange& range) = 0;
  virtual void moveAttachmentToAnotherTextMessage(qint64 attachmentId, qint64 textMessageId) = 0;
  virtual Attachment findAttachmentByAttachmentId(qint64 attachmentId) const = 0;
  virtual AttachmentSet attachmentsByTextMessageId(qint64 textMessageId) const = 0;
  virtual AttachmentSet attachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) const = 0;
  virtual EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int perPage) const = 0;
  // Can be called without preparation, but may then read the database itself. Prepare with the
  // same roomId and perPage.
  virtual QByteArray attachmentsSummaryChecksum(qint64 roomId, int perPage) const = 0;
  // Whether attachmentsSummaryChecksum answers without reading the database; when not, the next
  // share of what it is computed from is read, at most maxRows rows, and the rows read are added
  // to *rowsRead.
  virtual bool prepareAttachmentsSummaryChecksum(qint64 roomId, int perPage, int maxRows, qint64* rowsRead) = 0;
  virtual EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) const = 0;
  virtual EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) const = 0;
  virtual qint64 attachmentCount() const = 0;
};
