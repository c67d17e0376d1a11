#pragma once
// Copies of attachment records (the 1024 used last) and, per text message, the ids of all its
// attachments. A written record is dropped, never patched; the next read fetches it again.
#include <QHash>
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/Attachment.h"
#include "storage_cache/impl/ExpiringCache.h"

class AttachmentDao;
class AttachmentSet;

namespace storage_cache_impl {

class AttachmentHash {
 public:
  static constexpr qint64 kCapacity = 1024;

  explicit AttachmentHash(AttachmentDao* attachmentDao);

  void clear();
  QString toString() const;

  // A miss asks the database; a null answer is not remembered.
  Attachment findAttachmentByAttachmentId(qint64 attachmentId);
  // Record by record through the find above; absent ids are left out.
  AttachmentSet selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds);
  // Remembers the text message's complete id set, the empty set too.
  AttachmentSet selectAttachmentsByTextMessageId(qint64 textMessageId);

  void onAttachmentInserted(const Attachment& attachment);
  void onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment);
  void onAttachmentDeleted(const Attachment& attachment);

  qint64 recordCount() const { return m_hash.size(); }
  qint64 indexedTextMessageCount() const { return m_textMessageIdToAttachmentIdsMap.size(); }

 private:
  void forget(const Attachment& attachment);

  AttachmentDao* m_attachmentDao;
  ExpiringCache<Attachment> m_hash;
  QHash<qint64, FlatSet<qint64>> m_textMessageIdToAttachmentIdsMap;
};

}  // namespace storage_cache_impl
