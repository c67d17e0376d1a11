#pragma once
// Copies of text message records, the 10240 used last. A written record is dropped, never patched;
// the next read fetches it again.
#include "core/prime/FlatSet.h"
#include "model_types/TextMessage.h"
#include "storage_cache/impl/ExpiringCache.h"

class TextMessageDao;
class TextMessageSet;

namespace storage_cache_impl {

class TextMessageHash {
 public:
  static constexpr qint64 kCapacity = 10240;

  explicit TextMessageHash(TextMessageDao* textMessageDao);

  void clear() { m_hash.clear(); }
  // A miss asks the database; a null answer is not remembered.
  TextMessage findTextMessageByTextMessageId(qint64 textMessageId);
  // Record by record through the find above; absent ids are left out.
  TextMessageSet selectTextMessagesByTextMessageIds(const FlatSet<qint64>& textMessageIds);

  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);

  // Records cached.
  qint64 size() const { return m_hash.size(); }

 private:
  TextMessageDao* m_textMessageDao;
  ExpiringCache<TextMessage> m_hash;
};

}  // namespace storage_cache_impl
