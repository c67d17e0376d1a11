#pragma once
// Per room, the room's latest top-level message (the one of the highest id, comments left out, the
// null message for a room without one), read from the database once and then kept current by the
// text message cache's write notices. Every room item of the room list asks for it when it is made,
// and the list makes its items anew as it scrolls. Not part of the snapshot: it fills again as
// rooms are asked for.
#include "core/prime/FlatSet.h"
#include "model_types/TextMessage.h"
#include "storage_cache/impl/ExpiringCache.h"

class TextMessageDao;

namespace storage_cache_impl {

class LastTopLevelTextMessageCache {
 public:
  // Rooms held; a room list longer than this reads the rooms it scrolled past again.
  static constexpr qint64 kCapacity = 1024;

  explicit LastTopLevelTextMessageCache(TextMessageDao* textMessageDao);

  TextMessage lastTopLevelTextMessageInRoom(qint64 roomId);

  // The notices never read the database; a room whose answer they cannot tell is dropped and read
  // again on its next ask.
  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);
  // Read marks live in the properties of the records held.
  void onReadTimestampsChanged(const FlatSet<qint64>& textMessageIds);

  void clear() { m_roomIdToTextMessage.clear(); }
  // Rooms held.
  qint64 size() const { return m_roomIdToTextMessage.size(); }

 private:
  // Keeps the message as its room's latest when the room is held and it is a later top-level one.
  void keepIfLatest(const TextMessage& textMessage);

  TextMessageDao* m_textMessageDao;
  ExpiringCache<TextMessage> m_roomIdToTextMessage;
};

}  // namespace storage_cache_impl
