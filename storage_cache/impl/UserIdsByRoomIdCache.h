#pragma once
// The authors of each room's messages, asked of the text message table once per room. Held by the
// text message cache, which calls the hooks after each of its database writes has succeeded.
#include <QHash>

#include "core/prime/FlatSet.h"

class TextMessage;
class TextMessageDao;

namespace storage_cache_impl {

class UserIdsByRoomIdCache {
 public:
  explicit UserIdsByRoomIdCache(TextMessageDao* textMessageDao);

  FlatSet<qint64> userIdsByRoomId(qint64 roomId);
  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& newTextMessage, const TextMessage& oldTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);
  void clear() { m_roomIdToUserIds.clear(); }
  qint64 size() const { return m_roomIdToUserIds.size(); }

 private:
  TextMessageDao* m_textMessageDao;
  QHash<qint64, FlatSet<qint64>> m_roomIdToUserIds;
};

}  // namespace storage_cache_impl
