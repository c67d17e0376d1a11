#pragma once
// The attachment table seen through memory: records and the attachments of each text message from
// a bounded record cache, the synchronisation maps, pages and checksums from caches of their own, the rest
// from the database. Every write goes to the database first; memory is then corrected by dropping
// what the write made stale. What a full disk keeps out of the database memory keeps and shows.
#include <QString>

#include <functional>

#include "storage/AttachmentDao.h"
#include "storage_cache/impl/AttachmentHash.h"
#include "storage_cache/impl/AttachmentIdToLastModifiedCache.h"
#include "storage_cache/impl/AttachmentSummaryChecksumCache.h"
#include "storage_cache/impl/UnkeptWrites.h"

namespace storage_cache_impl {

class AttachmentCache : public AttachmentDao {
 public:
  // Without unkeptWrites every failed write is thrown.
  explicit AttachmentCache(AttachmentDao* attachmentDao, UnkeptWrites* unkeptWrites = nullptr);
  ~AttachmentCache() override;
  AttachmentCache(const AttachmentCache&) = delete;
  AttachmentCache& operator=(const AttachmentCache&) = delete;

  qint64 nextAttachmentId() override;
  void insertAttachment(const Attachment& attachment) override;
  // An attachment the database does not hold is logged and nothing is written.
  void updateAttachment(const Attachment& attachment) override;
  // An attachment nobody holds: nothing is written, nothing logged.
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
  // Reads a room's map a share at a time, so that the comparison of a synchronisation's summaries
  // can bound the rows one turn of the window reads.
  bool prepareAttachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage, int maxRows,
                                        qint64* rowsRead) override;
  EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int attachmentsPerPage) override;
  qint64 attachmentCount() override;

  // Where a miss of a text message's attachments finds the messages read with it.
  void setTextMessageNeighbourSource(AttachmentHash::NeighbourSource source) {
    m_attachmentHash.setNeighbourSource(std::move(source));
  }

  // How the batch of the latest writes ended.
  void onBatchEnded(bool isKept) { m_unkept.onBatchEnded(isKept); }
  // Writes the attachments memory kept for a full disk; one that fails is logged and left to the
  // next synchronisation.
  void writeUnkept();
  void clear();
  QString toString() const;

 private:
  void onWritten(const Attachment& attachment, const Attachment& previous);
  // The write failed for want of room: memory keeps the attachment.
  void keepUnkept(const Attachment& attachment, const Attachment& previous, const DataLayerException& exception);
  // The attachments memory keeps among `found`, in place of what the database gave.
  AttachmentSet withUnkept(const AttachmentSet& found, const std::function<bool(const Attachment&)>& isAsked) const;

  AttachmentDao* m_attachmentDao;
  AttachmentHash m_attachmentHash;
  AttachmentIdToLastModifiedCache m_attachmentIdToLastModifiedCache;
  AttachmentSummaryChecksumCache m_attachmentSummaryChecksumCache;
  UnkeptWrites* m_unkeptWrites;
  UnkeptRecords<Attachment> m_unkept;
};

}  // namespace storage_cache_impl
