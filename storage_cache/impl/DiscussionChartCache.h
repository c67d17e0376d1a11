#pragma once
// Per room, the discussion chart (top-level messages, the replies of each, creation times), built
// from the database once and then patched by the text message cache's write notices. Part of the
// storage cache's snapshot.
#include <QByteArray>
#include <QHash>

#include "model_types/DiscussionChart.h"

class TextMessage;
class TextMessageDao;

namespace storage_cache_impl {

class DiscussionChartCache {
 public:
  explicit DiscussionChartCache(TextMessageDao* textMessageDao);

  DiscussionChart discussionChartByRoomId(qint64 roomId);
  // The top-level messages within radius places of a top-level message, itself included, in a
  // chart held now (none is loaded); empty when no held chart lists the message as top-level.
  FlatSet<qint64> heldTopLevelNeighbours(qint64 textMessageId, qint64 radius) const;

  // The notices never load a chart. A reply lists its parent among the top-level messages even when
  // the chart holds no such message (a reply that arrived before its parent): the database's chart
  // of the same room would not.
  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);

  bool holds(qint64 roomId) const { return m_roomIdToDiscussionChartMap.contains(roomId); }
  void clear();
  // Empty bytes when no chart is held.
  QByteArray toByteArray() const;
  // Replaces the content only when every chart reads; false otherwise, the cache unchanged.
  bool fromByteArray(const QByteArray& bytes);
  // Rooms with a chart.
  qint64 size() const { return m_roomIdToDiscussionChartMap.size(); }

 private:
  void indexTopLevelTextMessagesOf(qint64 roomId, const DiscussionChart& chart);

  TextMessageDao* m_textMessageDao;
  QHash<long long, DiscussionChart> m_roomIdToDiscussionChartMap;
  // The room whose held chart lists a top-level message: every miss of the message and attachment
  // caches asks for the neighbours of one, and a search of thousands of rooms holds thousands of
  // charts, which a walk over all of them would look through for each message. An entry may
  // outlive the message in its chart; the chart has the last word.
  QHash<qint64, qint64> m_roomIdByTopLevelTextMessageId;
};

}  // namespace storage_cache_impl
