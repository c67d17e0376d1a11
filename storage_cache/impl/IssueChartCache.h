#pragma once
// Per issue filter, the chart of the issues it selects. A chart is never patched: every write of
// an issue message drops all of them.
#include <QHash>

#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"

class StorageCache;
class TextMessage;
class TextMessageDao;

namespace storage_cache_impl {

class IssueChartCache {
 public:
  // The storage cache gives the rooms that a filter without rooms stands for.
  IssueChartCache(TextMessageDao* textMessageDao, StorageCache* storageCache);

  // A filter without rooms means the rooms that exist now, and is kept under those rooms.
  IssueChart issueChart(const IssueFilter& filter);

  void onTextMessageInserted(const TextMessage& textMessage);
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& previousTextMessage);
  void onTextMessageDeleted(const TextMessage& textMessage);

  void clear() { m_issueFilterToIssueChartMap.clear(); }
  // Filters with a chart.
  qint64 size() const { return m_issueFilterToIssueChartMap.size(); }

 private:
  IssueFilter normalized(const IssueFilter& filter) const;

  TextMessageDao* m_textMessageDao;
  QHash<IssueFilter, IssueChart> m_issueFilterToIssueChartMap;
  StorageCache* m_storageCache;
};

}  // namespace storage_cache_impl
