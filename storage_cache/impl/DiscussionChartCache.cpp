/*
 * Holds the discussion chart of each room asked for, with a reverse index from top-level text
 * message to room that finds a message's neighbours without knowing its room. Charts are loaded on
 * demand or restored from bytes, and write notices then change them in place instead of dropping
 * them. Each path that changes a chart must also keep the reverse index in step.
 */
#include "storage_cache/impl/DiscussionChartCache.h"

#include <QDebug>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/TextMessage.h"
#include "storage/TextMessageDao.h"

namespace storage_cache_impl {

DiscussionChartCache::DiscussionChartCache(TextMessageDao* textMessageDao) : m_textMessageDao(textMessageDao) {}

DiscussionChart DiscussionChartCache::discussionChartByRoomId(qint64 roomId) {
  const auto held = m_roomIdToDiscussionChartMap.constFind(roomId);
  // An iterator into the hash is used only before the insert below, which may rehash and
  // invalidate it.
  if (held != m_roomIdToDiscussionChartMap.cend())
    return held.value();
  const DiscussionChart chart = m_textMessageDao->discussionChartByRoomId(roomId);
  m_roomIdToDiscussionChartMap.insert(roomId, chart);
  indexTopLevelTextMessagesOf(roomId, chart);
  return chart;
}

void DiscussionChartCache::indexTopLevelTextMessagesOf(qint64 roomId, const DiscussionChart& chart) {
  for (const qint64 textMessageId : chart.topLevelTextMessageIds())
    m_roomIdByTopLevelTextMessageId.insert(textMessageId, roomId);
}

// Works from memory alone: a message whose room has no chart here, or that is not top-level, gives
// the empty set, which callers must take as unknown.
FlatSet<qint64> DiscussionChartCache::heldTopLevelNeighbours(qint64 textMessageId, qint64 radius) const {
  const auto room = m_roomIdByTopLevelTextMessageId.constFind(textMessageId);
  if (room == m_roomIdByTopLevelTextMessageId.cend())
    return FlatSet<qint64>();
  const auto held = m_roomIdToDiscussionChartMap.constFind(room.value());
  if (held == m_roomIdToDiscussionChartMap.cend())
    return FlatSet<qint64>();
  const FlatSet<qint64>& topLevel = held->topLevelTextMessageIds();
  const qsizetype index = topLevel.indexOf(textMessageId);
  if (index < 0)
    return FlatSet<qint64>();
  // The window is cut at the start of the list. For index 1 and radius 3, first is 0 and the
  // length 1 + 3 + 1 - 0 = 5, positions 0 to 4; for index 10 it is 7 positions, 7 to 13.
  const qint64 first = qMax<qint64>(0, index - radius);
  return topLevel.mid(first, index + radius + 1 - first);
}

// A room without a held chart is skipped, since its chart will be read from the database, this
// message included, when first asked for.
void DiscussionChartCache::onTextMessageInserted(const TextMessage& textMessage) {
  const auto held = m_roomIdToDiscussionChartMap.find(textMessage.roomId());
  if (held == m_roomIdToDiscussionChartMap.end())
    return;
  held->onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(textMessage);
  // A comment lists its parent among the top-level messages.
  const qint64 topLevelId = textMessage.isComment() ? textMessage.parentTextMessageId() : textMessage.textMessageId();
  // The chart decides what is top-level; the index follows it and takes only ids the chart really
  // lists.
  if (held->topLevelTextMessageIds().contains(topLevelId))
    m_roomIdByTopLevelTextMessageId.insert(topLevelId, held.key());
}

// The old state must go first. In the other order, deleting the previous state would take out the
// message just inserted, as both carry the same id. It also handles a change of room or of parent,
// each half working on its own room.
void DiscussionChartCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                const TextMessage& previousTextMessage) {
  onTextMessageDeleted(previousTextMessage);
  onTextMessageInserted(textMessage);
}

void DiscussionChartCache::onTextMessageDeleted(const TextMessage& textMessage) {
  const auto held = m_roomIdToDiscussionChartMap.find(textMessage.roomId());
  if (held == m_roomIdToDiscussionChartMap.end())
    return;
  held->onTextMessageDeleted_usedByDiscussionChartCacheOnly(textMessage);
  const qint64 textMessageId = textMessage.textMessageId();
  // The index entry goes only if it names this room and the chart no longer lists the message;
  // while the chart still lists it, neighbour lookups need the entry.
  if (m_roomIdByTopLevelTextMessageId.value(textMessageId, -1) == held.key() &&
      !held->topLevelTextMessageIds().contains(textMessageId))
    m_roomIdByTopLevelTextMessageId.remove(textMessageId);
}

void DiscussionChartCache::clear() {
  m_roomIdToDiscussionChartMap.clear();
  m_roomIdByTopLevelTextMessageId.clear();
}

// Writes room id and chart in turn, in the hash's unspecified order, so equal contents may give
// different bytes. The reverse index is left out because it can be rebuilt from the charts.
QByteArray DiscussionChartCache::toByteArray() const {
  ArgList args;
  for (auto it = m_roomIdToDiscussionChartMap.cbegin(); it != m_roomIdToDiscussionChartMap.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendByteArray(it.value().toByteArray());
  }
  return args.data();
}

bool DiscussionChartCache::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  // Filled apart from the member, so bytes that fail halfway leave the charts and index held now
  // untouched.
  QHash<long long, DiscussionChart> roomIdToChart;
  while (reader.hasNext()) {
    const qint64 roomId = reader.nextInt64();
    const DiscussionChart chart = DiscussionChart::fromByteArray(reader.nextByteArray());
    if (chart.isNull())
      return false;
    roomIdToChart.insert(roomId, chart);
  }
  // Checked before anything is taken over, as the loop may also have ended on a read error.
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return false;
  }
  m_roomIdToDiscussionChartMap = roomIdToChart;
  // Entries of the replaced charts would point to rooms that may no longer be held, so the index
  // is built anew.
  m_roomIdByTopLevelTextMessageId.clear();
  for (auto it = m_roomIdToDiscussionChartMap.cbegin(); it != m_roomIdToDiscussionChartMap.cend(); ++it)
    indexTopLevelTextMessagesOf(it.key(), it.value());
  return true;
}

}  // namespace storage_cache_impl
