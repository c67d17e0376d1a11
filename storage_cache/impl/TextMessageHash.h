#pragma once
// Copies of text message records, the 10240 used last. A written record is dropped, never patched;
// the next read fetches it again.
#include <functional>

#include "core/prime/FlatSet.h"
#include "model_types/TextMessage.h"
#include "storage_cache/impl/ExpiringCache.h"

class TextMessageDao;
class TextMessageSet;

namespace storage_cache_impl {

class TextMessageHash {
 public:
  static constexpr qint64 kCapacity = 10240;
  // The ids a miss may read along with the one asked for, the asked one included; empty when it
  // knows none.
  using NeighbourSource = std::function<FlatSet<qint64>(qint64 textMessageId)>;

  explicit TextMessageHash(TextMessageDao* textMessageDao);

  // A history shows its messages one after another: a miss then reads the neighbours not held yet
  // in the same query, so that the next ones shown are held already.
  void setNeighbourSource(NeighbourSource source) { m_neighbourSource = std::move(source); }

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
  NeighbourSource m_neighbourSource;
  ExpiringCache<TextMessage> m_hash;
};

}  // namespace storage_cache_impl
