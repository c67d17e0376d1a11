/*
 * Answers issue filters from charts computed earlier, asking the database on a miss. The lookup
 * and the query both use the normalized filter, so a chart is stored under the rooms it was
 * computed for. Notices that involve an issue empty the cache; other messages leave it alone.
 */
#include "storage_cache/impl/IssueChartCache.h"

#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage_cache/StorageCache.h"

namespace storage_cache_impl {

namespace {

bool isIssue(const TextMessage& textMessage) {
  return textMessage.textMessageType() == TextMessageType::Issue;
}

}  // namespace

IssueChartCache::IssueChartCache(TextMessageDao* textMessageDao, StorageCache* storageCache)
    : m_textMessageDao(textMessageDao), m_storageCache(storageCache) {}

IssueChart IssueChartCache::issueChart(const IssueFilter& filter) {
  // With rooms 1 and 2, a filter without rooms is kept under {1, 2}. Once room 3 exists the same
  // filter becomes {1, 2, 3} and misses, so no notice about rooms is needed.
  const IssueFilter key = normalized(filter);
  const auto held = m_issueFilterToIssueChartMap.constFind(key);
  if (held != m_issueFilterToIssueChartMap.cend())
    return held.value();
  const IssueChart chart = m_textMessageDao->issueChart(key);
  m_issueFilterToIssueChartMap.insert(key, chart);
  return chart;
}

void IssueChartCache::onTextMessageInserted(const TextMessage& textMessage) {
  if (isIssue(textMessage))
    clear();
}

void IssueChartCache::onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage) {
  // Both versions count: a message that stops being an issue must leave the charts, and one that
  // becomes an issue must enter them.
  if (isIssue(previousTextMessage) || isIssue(textMessage))
    clear();
}

void IssueChartCache::onTextMessageDeleted(const TextMessage& textMessage) {
  if (isIssue(textMessage))
    clear();
}

IssueFilter IssueChartCache::normalized(const IssueFilter& filter) const {
  if (!filter.roomIds().isEmpty())
    return filter;
  const FlatSet<qint64> allRoomIds = m_storageCache->roomDao()->selectAllRooms().roomIds();
  // A criterion not copied here would be missing from both the key and the query.
  return IssueFilter(filter.userIds(), allRoomIds, filter.assigneesUserIds(), filter.issueTypes(),
                     filter.issueStatuses(), filter.priorities(), filter.isUnassignedIssuesIncluded());
}

}  // namespace storage_cache_impl
