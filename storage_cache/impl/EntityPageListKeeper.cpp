#include "storage_cache/impl/EntityPageListKeeper.h"

#include <QList>

#include <algorithm>
#include <limits>

#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"

namespace storage_cache_impl {

EntityPageListKeeper::EntityPageListKeeper(qint64 pageSize) : m_pageSize(pageSize) {}

void EntityPageListKeeper::onEntityAddedOrRemoved(qint64 entityId) {
  const qsizetype index = pageIndexOf(entityId);
  if (index >= m_validPageCount)
    return;
  m_validPageCount = index;
  for (auto it = m_stalePageIndexes.begin(); it != m_stalePageIndexes.end();) {
    if (*it >= index)
      it = m_stalePageIndexes.erase(it);
    else
      ++it;
  }
}

void EntityPageListKeeper::onLastModifiedChanged(qint64 entityId) {
  const qsizetype index = pageIndexOf(entityId);
  if (index >= m_validPageCount)
    return;
  // An id below the page's first one is not in the map's pages: it must have been added.
  if (entityId < m_pages.at(index).minEntityId()) {
    onEntityAddedOrRemoved(entityId);
    return;
  }
  m_stalePageIndexes.insert(index);
}

EntityPageList EntityPageListKeeper::pages(const EntityIdToLastModifiedMap& map) {
  m_pages.resize(m_validPageCount);
  QList<qsizetype> stale = m_stalePageIndexes.values();
  std::sort(stale.begin(), stale.end());
  m_stalePageIndexes.clear();
  for (const qsizetype index : std::as_const(stale)) {
    const EntityPage before = m_pages.at(index);
    const QList<EntityPage> cut = map.paginateFrom(before.minEntityId(), m_pageSize, 1);
    // Boundaries that moved mean a write went unreported as an addition or removal: whatever
    // follows cannot be trusted either.
    if (cut.isEmpty() || cut.first().minEntityId() != before.minEntityId() ||
        cut.first().maxEntityId() != before.maxEntityId()) {
      m_pages.resize(index);
      break;
    }
    m_pages[index] = cut.first();
  }
  if (m_pages.isEmpty()) {
    m_pages = map.paginateFrom(std::numeric_limits<qint64>::min(), m_pageSize);
  } else if (m_pages.last().maxEntityId() < std::numeric_limits<qint64>::max()) {
    m_pages.append(map.paginateFrom(m_pages.last().maxEntityId() + 1, m_pageSize));
  }
  // The last page may be short, and an id added after it joins it rather than starting a page of
  // its own: it is cut again on every read, which costs one page at most.
  m_validPageCount = std::max<qsizetype>(0, m_pages.size() - 1);
  return EntityPageList(m_pages);
}

qsizetype EntityPageListKeeper::pageIndexOf(qint64 entityId) const {
  const auto end = m_pages.cbegin() + m_validPageCount;
  const auto it = std::lower_bound(m_pages.cbegin(), end, entityId,
                                   [](const EntityPage& page, qint64 id) { return page.maxEntityId() < id; });
  return it - m_pages.cbegin();
}

}  // namespace storage_cache_impl
