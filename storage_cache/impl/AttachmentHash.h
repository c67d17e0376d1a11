#pragma once
// Copies of attachment records (the 1024 used last) and, per text message, the ids of all its
// attachments. A written record is dropped, never patched; the next read fetches it again.
#include <QHash>
#include <QString>

#include <functional>

#include "core/prime/FlatSet.h"
#include "model_types/Attachment.h"
#include "storage_cache/impl/ExpiringCache.h"

class AttachmentDao;
class AttachmentSet;

namespace storage_cache_impl {

class AttachmentHash {
 public:
  static constexpr qint64 kCapacity = 1024;
  // Text messages whose attachment ids are held; past it the index starts again empty.
  static constexpr qint64 kIndexCapacity = 16384;
  // The text messages a miss may read along with the one asked for, the asked one included;
  // empty when it knows none.
  using NeighbourSource = std::function<FlatSet<qint64>(qint64 textMessageId)>;

  explicit AttachmentHash(AttachmentDao* attachmentDao);

  // Most messages of a history have no attachment, and reading that of each message alone as it
  // comes into view costs a query each: a miss reads the neighbours not indexed yet with it.
  void setNeighbourSource(NeighbourSource source) { m_neighbourSource = std::move(source); }

  void clear();
  QString toString() const;

  // A miss asks the database; a null answer is not remembered.
  Attachment findAttachmentByAttachmentId(qint64 attachmentId);
  // Record by record through the find above; absent ids are left out.
  AttachmentSet selectAttachmentsByAttachmentIds(const FlatSet<qint64>& attachmentIds);
  // Remembers the text message's complete id set, the empty set too.
  AttachmentSet selectAttachmentsByTextMessageId(qint64 textMessageId);
  // The messages not indexed in one read, each remembered as above.
  AttachmentSet selectAttachmentsByTextMessageIds(const FlatSet<qint64>& textMessageIds);

  void onAttachmentInserted(const Attachment& attachment);
  void onAttachmentUpdated(const Attachment& attachment, const Attachment& previousAttachment);
  void onAttachmentDeleted(const Attachment& attachment);

  qint64 recordCount() const { return m_hash.size(); }
  qint64 indexedTextMessageCount() const { return m_textMessageIdToAttachmentIdsMap.size(); }

 private:
  void forget(const Attachment& attachment);
  // Reads the attachments of these text messages (none indexed) and indexes every one of them.
  AttachmentSet readAndIndex(const FlatSet<qint64>& textMessageIds);

  AttachmentDao* m_attachmentDao;
  NeighbourSource m_neighbourSource;
  ExpiringCache<Attachment> m_hash;
  QHash<qint64, FlatSet<qint64>> m_textMessageIdToAttachmentIdsMap;
};

}  // namespace storage_cache_impl
