/*
 * Answers attachment reads from memory where it can, and sends writes to the database before it
 * tells the caches of records, of modification times and of checksums. A write that fails in a way
 * isUnkept accepts does not fail for the caller: the record stays in m_unkept, and reads of
 * records lay it over what the record cache finds. writeUnkept later takes such records to the
 * database. Counts, new ids and a few id queries go straight to the DAO.
 */
#include "storage_cache/impl/AttachmentCache.h"

#include <QDebug>

#include "core/prime/DataLayerException.h"
#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"

namespace storage_cache_impl {

// The checksum cache is given this object rather than the DAO. It may store the pointer but must
// not call through it yet, as this object is still being built.
AttachmentCache::AttachmentCache(AttachmentDao* attachmentDao, UnkeptWrites* unkeptWrites)
    : m_attachmentDao(attachmentDao),
      m_attachmentHash(attachmentDao),
      m_attachmentIdToLastModifiedCache(attachmentDao),
      m_attachmentSummaryChecksumCache(this),
      m_unkeptWrites(unkeptWrites),
      m_unkept(unkeptWrites) {}

AttachmentCache::~AttachmentCache() = default;

qint64 AttachmentCache::nextAttachmentId() {
  return m_attachmentDao->nextAttachmentId();
}

// The null Attachment passed as the previous record is what makes onWritten treat this as an
// insertion. A failure that isUnkept does not accept is thrown on before any cache has changed.
void AttachmentCache::insertAttachment(const Attachment& attachment) {
  try {
    m_attachmentDao->insertAttachment(attachment);
  } catch (const DataLayerException& exception) {
    if (!isUnkept(m_unkeptWrites, exception))
      throw;
    keepUnkept(attachment, Attachment(), exception);
    return;
  }
  onWritten(attachment, Attachment());
}

void AttachmentCache::updateAttachment(const Attachment& attachment) {
  // The stored record, not a cached copy: the notices must undo what the database held.
  Attachment previous = m_attachmentDao->findAttachmentByAttachmentId(attachment.attachmentId());
  if (previous.isNull() && m_unkept.contains(attachment.attachmentId())) {
    // The database never had it: memory alone follows the change.
    previous = m_unkept.value(attachment.attachmentId());
    m_unkept.keep(attachment.attachmentId(), attachment);
    onWritten(attachment, previous);
    return;
  }
  // Neither the database nor m_unkept knows the record: the update is logged and dropped, with no
  // exception for the caller and no change to the caches.
  if (previous.isNull()) {
    qCritical() << "Attachment not found by attachmentId" << attachment.attachmentId();
    return;
  }
  try {
    m_attachmentDao->updateAttachment(attachment);
  } catch (const DataLayerException& exception) {
    if (!isUnkept(m_unkeptWrites, exception))
      throw;
    keepUnkept(attachment, previous, exception);
    return;
  }
  onWritten(attachment, previous);
}

// Works on a copy, since m_unkept is emptied before the first write. Each record has its own try
// block, so one that fails does not hold back the rest. The caches need no notice here: keepUnkept
// gave it when the record was taken in.
void AttachmentCache::writeUnkept() {
  const AttachmentSet kept(m_unkept.values());
  m_unkept.clear();
  for (const Attachment& attachment : kept.attachments()) {
    try {
      // A kept record may come from a failed insert or from a failed update, and m_unkept does not
      // say which, so the database is asked whether it has the row.
      if (m_attachmentDao->findAttachmentByAttachmentId(attachment.attachmentId()).isNull())
        m_attachmentDao->insertAttachment(attachment);
      else
        m_attachmentDao->updateAttachment(attachment);
    } catch (const DataLayerException& exception) {
      qCritical() << "An attachment kept in memory cannot be written:" << attachment.attachmentId()
                  << exception.toString();
    }
  }
}

// The one place where the three caches learn of a new or changed record. A null previous means an
// insertion; otherwise the caches get both versions, so that they can take back what the old one
// stood for, and must not be given a previous record that was never announced to them.
void AttachmentCache::onWritten(const Attachment& attachment, const Attachment& previous) {
  m_unkept.onWritten(attachment.attachmentId(), attachment);
  if (previous.isNull()) {
    m_attachmentHash.onAttachmentInserted(attachment);
    m_attachmentIdToLastModifiedCache.onAttachmentInserted(attachment);
    m_attachmentSummaryChecksumCache.onAttachmentInserted(attachment);
    return;
  }
  m_attachmentHash.onAttachmentUpdated(attachment, previous);
  m_attachmentIdToLastModifiedCache.onAttachmentUpdated(attachment, previous);
  m_attachmentSummaryChecksumCache.onAttachmentUpdated(attachment, previous);
}

void AttachmentCache::keepUnkept(const Attachment& attachment, const Attachment& previous,
                                 const DataLayerException& exception) {
  // onWritten comes first because it also reports the record to m_unkept as written; keep has to
  // have the last word for the record to count as unkept. The caches are told as if the write had
  // succeeded, so reads show the change at once.
  onWritten(attachment, previous);
  m_unkept.keep(attachment.attachmentId(), attachment);
  m_unkeptWrites->take(exception);
}

void AttachmentCache::deleteAttachmentByAttachmentId(qint64 attachmentId) {
  // Looked up through this class, so a record held only in m_unkept is found as well. An unknown
  // id ends here without a write.
  const Attachment previous = findAttachmentByAttachmentId(attachmentId);
  if (previous.isNull())
    return;
  // The database goes first: if it throws, memory has not changed and still holds the record.
  m_attachmentDao->deleteAttachmentByAttachmentId(attachmentId);
  m_unkept.remove(attachmentId);
  m_attachmentHash.onAttachmentDeleted(previous);
  m_attachmentIdToLastModifiedCache.onAttachmentDeleted(previous);
  m_attachmentSummaryChecksumCache.onAttachmentDeleted(previous);
}

// The bulk deletes empty memory first: should the database then fail, empty memory still agrees
// with whatever the database holds.

void AttachmentCache::deleteAttachmentsByRoomId(qint64 roomId) {
  // The records to be deleted are not known one by one here, so the caches cannot be given a
  // notice for each and are emptied whole.
  clear();
  m_attachmentDao->deleteAttachmentsByRoomId(roomId);
}

void AttachmentCache::deleteAttachmentsByTextMessageId(qint64 textMessageId) {
  clear();
  m_attachmentDao->deleteAttachmentsByTextMessageId(textMessageId);
}

void AttachmentCache::deleteAttachmentsByUserId(qint64 userId) {
  clear();
  m_attachmentDao->deleteAttachmentsByUserId(userId);
}

Attachment AttachmentCache::findAttachmentByAttachmentId(qint64 attachmentId) {
  // Asked before the record cache, because for these ids the database has an older version or
  // none.
  if (m_unkept.contains(attachmentId))
    return m_unkept.value(attachmentId);
  return m_attachmentHash.findAttachmentByAttachmentId(attachmentId);
}

AttachmentSet AttachmentCache::selectAttachmentsByTextMessageId(qint64 textMessageId) {
  // The condition must ask the same of a kept record as the query asks of a stored one, here the
  // same message id.
  return withUnkept(m_attachmentHash.selectAttachmentsByTextMessageId(textMessageId),
                    [textMessageId](const Attachment& kept) { return kept.textMessageId() == textMessageId; });
}

AttachmentSet AttachmentCache::selectAttachmentsByTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  return withUnkept(
      m_attachmentHash.selectAttachmentsByTextMessageIds(textMessageIds),
      [&textMessageIds](const Attachment& kept) { return textMessageIds.contains(kept.textMessageId()); });
}

AttachmentSet AttachmentCache::selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) {
  return withUnkept(m_attachmentHash.selectAttachmentsByAttachmentIds(attachmentIds),
                    [&attachmentIds](const Attachment& kept) { return attachmentIds.contains(kept.attachmentId()); });
}

// Kept versions take the place of found ones. Say a message is asked for and 1 and 2 are found,
// while m_unkept holds 2, since moved to another message, and 3, which belongs to this one: 2 is
// dropped as outdated, its kept version fails isAsked, 3 is added, and the result is 1 and 3.
AttachmentSet AttachmentCache::withUnkept(const AttachmentSet& found,
                                          const std::function<bool(const Attachment&)>& isAsked) const {
  if (m_unkept.isEmpty())
    return found;
  QList<Attachment> attachments;
  for (const Attachment& attachment : found.attachments()) {
    if (!m_unkept.contains(attachment.attachmentId()))
      attachments.append(attachment);
  }
  for (const Attachment& kept : m_unkept.values()) {
    if (isAsked(kept))
      attachments.append(kept);
  }
  return AttachmentSet(attachments);
}

EntityIdToLastModifiedMap AttachmentCache::attachmentIdToLastModifiedMap(qint64 roomId) {
  return m_attachmentIdToLastModifiedCache.attachmentIdToLastModifiedMap(roomId);
}

EntityIdToLastModifiedMap AttachmentCache::attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) {
  return m_attachmentIdToLastModifiedCache.attachmentIdToLastModifiedMap(roomId, range);
}

EntityIdToLastModifiedMap AttachmentCache::attachmentIdToLastModifiedMapAfter(qint64 roomId, qint64 afterAttachmentId,
                                                                            int limit) {
  // Read from the database each time, past the caches; limit is handed on as it is.
  return m_attachmentDao->attachmentIdToLastModifiedMapAfter(roomId, afterAttachmentId, limit);
}

FlatSet<qint64> AttachmentCache::attachmentIdsByUserId(qint64 userId) {
  return m_attachmentDao->attachmentIdsByUserId(userId);
}

QByteArray AttachmentCache::attachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage) {
  return m_attachmentSummaryChecksumCache.attachmentSummaryChecksum(roomId, static_cast<qint64>(attachmentsPerPage));
}

// Lets a caller spread the reading for a checksum over several calls instead of doing it all in
// attachmentSummaryChecksum. True for a checksum already in memory, in which case rowsRead is left
// untouched; otherwise the answer is that of the map cache, which is given maxRows as its bound.
bool AttachmentCache::prepareAttachmentSummaryChecksum(qint64 roomId, int attachmentsPerPage, int maxRows,
                                                       qint64* rowsRead) {
  // A memoised checksum, or one cut from a map in memory, costs no read of the database.
  if (m_attachmentSummaryChecksumCache.contains(roomId, static_cast<qint64>(attachmentsPerPage)))
    return true;
  return m_attachmentIdToLastModifiedCache.readShareOfAttachmentIdToLastModifiedMap(roomId, maxRows, rowsRead);
}

EntityPageList AttachmentCache::paginateAttachmentsByRoomId(qint64 roomId, int attachmentsPerPage) {
  return m_attachmentIdToLastModifiedCache.attachmentPages(roomId, static_cast<qint64>(attachmentsPerPage));
}

qint64 AttachmentCache::attachmentCount() {
  return m_attachmentDao->attachmentCount();
}

// All four are emptied together: they describe the same records, and one left filled would go on
// answering for records the others have forgotten.
void AttachmentCache::clear() {
  m_unkept.clear();
  m_attachmentHash.clear();
  m_attachmentIdToLastModifiedCache.clear();
  m_attachmentSummaryChecksumCache.clear();
}

QString AttachmentCache::toString() const {
  // The record cache describes itself in full, the other two give only their sizes.
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  helper.append("m_attachmentHash.toString()", m_attachmentHash.toString());
  helper.append("m_attachmentIdToLastModifiedCache.size()", m_attachmentIdToLastModifiedCache.size());
  helper.append("m_attachmentSummaryChecksumCache.size()", m_attachmentSummaryChecksumCache.size());
  return helper.toString();
}

}  // namespace storage_cache_impl
