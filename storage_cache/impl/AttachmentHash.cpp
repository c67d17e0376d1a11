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
  if (indexed != m_textMessageIdToAttachmentIdsMap.cend())
    return selectAttachmentsByAttachmentIds(indexed.value());
  const AttachmentSet attachments = m_attachmentDao->selectAttachmentsByTextMessageId(textMessageId);
  m_textMessageIdToAttachmentIdsMap.insert(textMessageId, attachments.attachmentIds());
  for (const Attachment& attachment : attachments.attachments())
    m_hash.insert(attachment.attachmentId(), attachment);
  return attachments;
}

void AttachmentHash::onAttachmentInserted(const Attachment& attachment) {
  forget(attachment);
}

void AttachmentHash::onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment) {
  forget(previousAttachment);
  forget(attachment);
}

void AttachmentHash::onAttachmentDeleted(const Attachment& attachment) {
  forget(attachment);
}

void AttachmentHash::forget(const Attachment& attachment) {
  m_hash.remove(attachment.attachmentId());
  m_textMessageIdToAttachmentIdsMap.remove(attachment.textMessageId());
}

}  // namespace storage_cache_impl
