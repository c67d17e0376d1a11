/*
 * Serves attachments from a bounded record cache and from an index that maps a text message to the
 * ids of its attachments, asking the DAO for what neither holds. A hit in the index gives ids
 * only; the records are then looked up one by one, so a record that has left the bounded cache is
 * read again alone while the index entry stays good. A miss reads the message, with its unindexed
 * neighbours if a source is set, and fills both tables. Write notices drop entries from both, so
 * they must follow the database write, or a read in between would bring the old row back.
 */
#include "storage_cache/impl/AttachmentHash.h"

#include <QMap>

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "model_types/AttachmentSet.h"
#include "storage/AttachmentDao.h"

namespace storage_cache_impl {

AttachmentHash::AttachmentHash(AttachmentDao* attachmentDao) : m_attachmentDao(attachmentDao), m_hash(kCapacity) {}

void AttachmentHash::clear() {
  m_hash.clear();
  m_textMessageIdToAttachmentIdsMap.clear();
}

QString AttachmentHash::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  helper.append("m_hash.size()", m_hash.size());
  helper.append("m_textMessageIdToAttachmentIdsMap.size()", m_textMessageIdToAttachmentIdsMap.size());
  return helper.toString();
}

Attachment AttachmentHash::findAttachmentByAttachmentId(qint64 attachmentId) {
  if (m_hash.contains(attachmentId))
    return m_hash.value(attachmentId);
  const Attachment attachment = m_attachmentDao->findAttachmentByAttachmentId(attachmentId);
  if (!attachment.isNull())
    m_hash.insert(attachmentId, attachment);
  return attachment;
}

// The map orders the result by ascending attachment id, whatever order the records were found in.
AttachmentSet AttachmentHash::selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds) {
  QMap<qint64, Attachment> found;
  for (const qint64 attachmentId : attachmentIds) {
    const Attachment attachment = findAttachmentByAttachmentId(attachmentId);
    if (!attachment.isNull())
      found.insert(attachment.attachmentId(), attachment);
  }
  return AttachmentSet(found.values());
}

AttachmentSet AttachmentHash::selectAttachmentsByTextMessageId(qint64 textMessageId) {
  const auto indexed = m_textMessageIdToAttachmentIdsMap.constFind(textMessageId);
  // A present entry is an answer even when its set is empty: the message is known to have no
  // attachment, and no query is made. Only an absent entry means unknown.
  if (indexed != m_textMessageIdToAttachmentIdsMap.cend())
    return selectAttachmentsByAttachmentIds(indexed.value());
  // The asked message goes in first, so it is read even when the source knows no neighbours. With
  // 7 asked, neighbours {6, 7, 8} and 6 already indexed, {7, 8} is read.
  FlatSet<qint64> unindexed({textMessageId});
  if (m_neighbourSource) {
    for (const qint64 neighbourId : m_neighbourSource(textMessageId)) {
      if (!m_textMessageIdToAttachmentIdsMap.contains(neighbourId))
        unindexed.insert(neighbourId);
    }
  }
  if (unindexed.size() == 1)
    return readAndIndex(unindexed);
  // The read also brought the neighbours' attachments; they are now indexed for later calls but
  // must not reach this caller.
  QList<Attachment> own;
  const AttachmentSet read = readAndIndex(unindexed);
  for (const Attachment& attachment : read.attachments()) {
    if (attachment.textMessageId() == textMessageId)
      own.append(attachment);
  }
  return AttachmentSet(own);
}

AttachmentSet AttachmentHash::selectAttachmentsByTextMessageIds(const FlatSet<qint64>& textMessageIds) {
  QMap<qint64, Attachment> found;
  FlatSet<qint64> unindexed;
  for (const qint64 textMessageId : textMessageIds) {
    const auto indexed = m_textMessageIdToAttachmentIdsMap.constFind(textMessageId);
    if (indexed == m_textMessageIdToAttachmentIdsMap.cend()) {
      unindexed.insert(textMessageId);
      continue;
    }
    const AttachmentSet held = selectAttachmentsByAttachmentIds(indexed.value());
    for (const Attachment& attachment : held.attachments())
      found.insert(attachment.attachmentId(), attachment);
  }
  // When every message was indexed the set is empty and this returns without a query.
  const AttachmentSet read = readAndIndex(unindexed);
  for (const Attachment& attachment : read.attachments())
    found.insert(attachment.attachmentId(), attachment);
  return AttachmentSet(found.values());
}

AttachmentSet AttachmentHash::readAndIndex(const FlatSet<qint64>& textMessageIds) {
  if (textMessageIds.isEmpty())
    return AttachmentSet();
  // The read comes before any change to the index, so one that throws leaves no message marked as
  // having no attachments.
  const AttachmentSet attachments = textMessageIds.size() == 1
                                        ? m_attachmentDao->selectAttachmentsByTextMessageId(*textMessageIds.begin())
                                        : m_attachmentDao->selectAttachmentsByTextMessageIds(textMessageIds);
  // Cleared before the new entries go in, so those of this read survive. With 16380 messages
  // indexed, reading 5 more would make 16385, over 16384, and the index then holds just these 5.
  if (m_textMessageIdToAttachmentIdsMap.size() + textMessageIds.size() > kIndexCapacity)
    m_textMessageIdToAttachmentIdsMap.clear();
  // Every message read is indexed, those without an attachment with the empty set.
  for (const qint64 textMessageId : textMessageIds)
    m_textMessageIdToAttachmentIdsMap.insert(textMessageId, FlatSet<qint64>());
  for (const Attachment& attachment : attachments.attachments()) {
    m_textMessageIdToAttachmentIdsMap[attachment.textMessageId()].insert(attachment.attachmentId());
    m_hash.insert(attachment.attachmentId(), attachment);
  }
  return attachments;
}

void AttachmentHash::onAttachmentInserted(const Attachment& attachment) {
  forget(attachment);
}

// Both states are forgotten because an update may move the attachment: going from message 10 to 11
// makes the id sets of both wrong.
void AttachmentHash::onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment) {
  forget(previousAttachment);
  forget(attachment);
}

void AttachmentHash::onAttachmentDeleted(const Attachment& attachment) {
  forget(attachment);
}

// The message's whole id set goes, not one id. An entry must be complete to be trusted as an
// answer, and adding an id to a message not yet indexed would create a set that lacks its other
// attachments.
void AttachmentHash::forget(const Attachment& attachment) {
  m_hash.remove(attachment.attachmentId());
  m_textMessageIdToAttachmentIdsMap.remove(attachment.textMessageId());
}

}  // namespace storage_cache_impl
