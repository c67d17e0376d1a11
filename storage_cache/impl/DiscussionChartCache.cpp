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
  if (held != m_roomIdToDiscussionChartMap.cend())
    return held.value();
  const DiscussionChart chart = m_textMessageDao->discussionChartByRoomId(roomId);
  m_roomIdToDiscussionChartMap.insert(roomId, chart);
  return chart;
}

FlatSet<qint64> DiscussionChartCache::heldTopLevelNeighbours(qint64 textMessageId, qint64 radius) const {
  for (const DiscussionChart& chart : m_roomIdToDiscussionChartMap) {
    const FlatSet<qint64>& topLevel = chart.topLevelTextMessageIds();
    const qsizetype index = topLevel.indexOf(textMessageId);
    if (index < 0)
      continue;
    const qint64 first = qMax<qint64>(0, index - radius);
    return topLevel.mid(first, index + radius + 1 - first);
  }
  return FlatSet<qint64>();
}

void DiscussionChartCache::onTextMessageInserted(const TextMessage& textMessage) {
  const auto held = m_roomIdToDiscussionChartMap.find(textMessage.roomId());
  if (held != m_roomIdToDiscussionChartMap.end())
    held->onTextMessageInsertedOrUpdated_usedByDiscussionChartCacheOnly(textMessage);
}

void DiscussionChartCache::onTextMessageUpdated(const TextMessage& textMessage,
                                                const TextMessage& previousTextMessage) {
  onTextMessageDeleted(previousTextMessage);
  onTextMessageInserted(textMessage);
}

void DiscussionChartCache::onTextMessageDeleted(const TextMessage& textMessage) {
  const auto held = m_roomIdToDiscussionChartMap.find(textMessage.roomId());
  if (held != m_roomIdToDiscussionChartMap.end())
    held->onTextMessageDeleted_usedByDiscussionChartCacheOnly(textMessage);
}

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
  QHash<long long, DiscussionChart> roomIdToChart;
  while (reader.hasNext()) {
    const qint64 roomId = reader.nextInt64();
    const DiscussionChart chart = DiscussionChart::fromByteArray(reader.nextByteArray());
    if (chart.isNull())
      return false;
    roomIdToChart.insert(roomId, chart);
  }
  if (reader.hasError()) {
    qCritical() << reader.errorText();
    return false;
  }
  m_roomIdToDiscussionChartMap = roomIdToChart;
  return true;
}

}  // namespace storage_cache_impl
